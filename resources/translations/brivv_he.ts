<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="he_IL" sourcelanguage="en">
<context>
    <name>CliOptions</name>
    <message>
        <source>--save-cookies takes a file name</source>
        <translation>--save-cookies מקבל שם קובץ</translation>
    </message>
    <message>
        <source>--limit-rate takes bytes per second, such as 500, 200k or 1.5M</source>
        <translation>--limit-rate מקבל בתים לשנייה, כגון 500, 200k או 1.5M</translation>
    </message>
</context>
<context>
    <name>HumanSize</name>
    <message>
        <source>%1 bytes</source>
        <translation>⁨%1⁩ בתים</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>⁨%1⁩ ק״ב</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>⁨%1⁩ מ״ב</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>⁨%1⁩ ג״ב</translation>
    </message>
    <message>
        <source>%1 TB</source>
        <translation>⁨%1⁩ ט״ב</translation>
    </message>
    <message>
        <source>%1 PB</source>
        <translation>⁨%1⁩ פ״ב</translation>
    </message>
</context>
<context>
    <name>Json</name>
    <message>
        <source>text after the end of the document</source>
        <translation>טקסט אחרי סוף המסמך</translation>
    </message>
    <message>
        <source>line %1, column %2: </source>
        <translation>שורה %1, עמודה %2: </translation>
    </message>
    <message>
        <source>not a JSON value</source>
        <translation>אינו ערך JSON</translation>
    </message>
    <message>
        <source>too many values</source>
        <translation>יותר מדי ערכים</translation>
    </message>
    <message>
        <source>the document ends too early</source>
        <translation>המסמך מסתיים מוקדם מדי</translation>
    </message>
    <message>
        <source>a number without digits after its point</source>
        <translation>מספר ללא ספרות אחרי הנקודה העשרונית</translation>
    </message>
    <message>
        <source>a number without digits in its exponent</source>
        <translation>מספר ללא ספרות במעריך</translation>
    </message>
    <message>
        <source>a number too long</source>
        <translation>מספר ארוך מדי</translation>
    </message>
    <message>
        <source>a \u escape without four hexadecimal digits</source>
        <translation>רצף מילוט \u ללא ארבע ספרות הקסדצימליות</translation>
    </message>
    <message>
        <source>a string without its closing quote</source>
        <translation>מחרוזת ללא המירכאות הסוגרות</translation>
    </message>
    <message>
        <source>a string too long</source>
        <translation>מחרוזת ארוכה מדי</translation>
    </message>
    <message>
        <source>a control character inside a string</source>
        <translation>תו בקרה בתוך מחרוזת</translation>
    </message>
    <message>
        <source>a string that is not valid UTF-8</source>
        <translation>מחרוזת שאינה UTF-8 תקין</translation>
    </message>
    <message>
        <source>a lone low surrogate</source>
        <translation>surrogate נמוך בודד</translation>
    </message>
    <message>
        <source>a lone high surrogate</source>
        <translation>surrogate גבוה בודד</translation>
    </message>
    <message>
        <source>an unknown escape inside a string</source>
        <translation>רצף מילוט לא ידוע בתוך מחרוזת</translation>
    </message>
    <message>
        <source>arrays and objects nested too deep</source>
        <translation>מערכים ואובייקטים מקוננים לעומק רב מדי</translation>
    </message>
    <message>
        <source>an array without its closing bracket</source>
        <translation>מערך ללא הסוגר המרובע הסוגר</translation>
    </message>
    <message>
        <source>an array item not followed by a comma or a closing bracket</source>
        <translation>פריט מערך שאחריו אין פסיק או סוגר מרובע סוגר</translation>
    </message>
    <message>
        <source>a member without a name</source>
        <translation>איבר ללא שם</translation>
    </message>
    <message>
        <source>a member name not followed by a colon</source>
        <translation>שם איבר שאחריו אין נקודתיים</translation>
    </message>
    <message>
        <source>an object without its closing brace</source>
        <translation>אובייקט ללא הסוגר המסולסל הסוגר</translation>
    </message>
    <message>
        <source>a member not followed by a comma or a closing brace</source>
        <translation>איבר שאחריו אין פסיק או סוגר מסולסל סוגר</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>"LTR" for a language written left to right, "RTL" for one written right to left (Hebrew).</extracomment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>RunReport</name>
    <message>
        <source>"%1" is missing</source>
        <translation>"%1" חסר</translation>
    </message>
    <message>
        <source>"%1" is not a string</source>
        <translation>"%1" אינו מחרוזת</translation>
    </message>
    <message>
        <source>"%1" is not a whole number from %2 to %3</source>
        <translation>"%1" אינו מספר שלם בין %2 ל-%3</translation>
    </message>
    <message>
        <source>"outcome" "%1" is not one of the outcomes</source>
        <translation>"outcome" "%1" אינו אחת מהתוצאות</translation>
    </message>
    <message>
        <source>not a JSON document (%1)</source>
        <translation>אינו מסמך JSON (%1)</translation>
    </message>
    <message>
        <source>not a report: the document is not an object</source>
        <translation>אינו דוח: המסמך אינו אובייקט</translation>
    </message>
    <message>
        <source>a report of version %1; this program reads %2</source>
        <translation>דוח בגרסה %1; תוכנה זו קוראת גרסה %2</translation>
    </message>
    <message>
        <source>"command" "%1" is neither get nor follow</source>
        <translation>"command" "%1" אינו get ואינו follow</translation>
    </message>
    <message>
        <source>"%1" is not a list</source>
        <translation>"%1" אינו רשימה</translation>
    </message>
    <message>
        <source>"options" holds something that is not a string</source>
        <translation>"options" מכיל משהו שאינו מחרוזת</translation>
    </message>
    <message>
        <source>"save_to" is not an absolute path</source>
        <translation>"save_to" אינו נתיב מוחלט</translation>
    </message>
    <message>
        <source>"cancelled" is not true or false</source>
        <translation>"cancelled" אינו true ואינו false</translation>
    </message>
    <message>
        <source>page %1: </source>
        <translation>דף %1: </translation>
    </message>
    <message>
        <source>not an object</source>
        <translation>אינו אובייקט</translation>
    </message>
    <message>
        <source>entry %1: </source>
        <translation>רשומה %1: </translation>
    </message>
    <message>
        <source>"%1" is not an http, https or ftp address</source>
        <translation>"%1" אינו כתובת http, https או ftp</translation>
    </message>
    <message>
        <source>the local path "%1" is not a file in the save-to folder "%2"</source>
        <translation>הנתיב המקומי "%1" אינו קובץ בתיקיית השמירה "%2"</translation>
    </message>
</context>
<context>
    <name>TAtomicFile</name>
    <message>
        <source>%1 "%2": %3</source>
        <translation>⁨%1⁩ "⁨%2⁩": ⁨%3⁩</translation>
    </message>
    <message>
        <source>cannot create a directory with an empty name</source>
        <translation>לא ניתן ליצור תיקייה עם שם ריק</translation>
    </message>
    <message>
        <source>"%1" exists and is not a directory</source>
        <translation>"⁨%1⁩" קיים ואינו תיקייה</translation>
    </message>
    <message>
        <source>cannot create the directory</source>
        <translation>לא ניתן ליצור את התיקייה</translation>
    </message>
    <message>
        <source>cannot open</source>
        <translation>לא ניתן לפתוח</translation>
    </message>
    <message>
        <source>cannot examine</source>
        <translation>לא ניתן לבדוק</translation>
    </message>
    <message>
        <source>"%1" is not a regular file</source>
        <translation>"⁨%1⁩" אינו קובץ רגיל</translation>
    </message>
    <message>
        <source>"%1" is larger than %2 MiB</source>
        <translation>"⁨%1⁩" גדול מ-⁨%2⁩ MiB</translation>
    </message>
    <message>
        <source>cannot read</source>
        <translation>לא ניתן לקרוא</translation>
    </message>
    <message>
        <source>cannot create a temporary file in</source>
        <translation>לא ניתן ליצור קובץ זמני בתוך</translation>
    </message>
    <message>
        <source>cannot write</source>
        <translation>לא ניתן לכתוב</translation>
    </message>
    <message>
        <source>cannot flush</source>
        <translation>לא ניתן לסנכרן לדיסק</translation>
    </message>
    <message>
        <source>cannot close</source>
        <translation>לא ניתן לסגור</translation>
    </message>
    <message>
        <source>cannot replace</source>
        <translation>לא ניתן להחליף</translation>
    </message>
    <message>
        <source>cannot open the directory</source>
        <translation>לא ניתן לפתוח את התיקייה</translation>
    </message>
    <message>
        <source>another program has kept "%1" locked for %2 seconds</source>
        <translation>תוכנה אחרת מחזיקה את "⁨%1⁩" נעול כבר ⁨%2⁩ שניות</translation>
    </message>
</context>
<context>
    <name>TBookmarkFile</name>
    <message>
        <source>Invalid level (%1) for item "%2"</source>
        <translation>רמה לא תקינה (⁨%1⁩) עבור הפריט "⁨%2⁩"</translation>
    </message>
    <message>
        <source>The bookmark file could not be read; it is left as it is:<byte value="xd" />%1</source>
        <translation>לא ניתן היה לקרוא את קובץ הסימניות; הוא נשאר כפי שהוא:<byte value="xd" />⁨%1⁩</translation>
    </message>
    <message>
        <source>The bookmark file "%1" could not be read at start and was left as it is; this run's bookmark changes are not saved.</source>
        <translation>לא ניתן היה לקרוא את קובץ הסימניות "⁨%1⁩" בהפעלה והוא נשאר כפי שהוא; שינויי הסימניות בהרצה זו אינם נשמרים.</translation>
    </message>
</context>
<context>
    <name>TBrivvController</name>
    <message>
        <source>(Done)</source>
        <translation>(הושלם)</translation>
    </message>
    <message>
        <source>Processing HTML...</source>
        <translation>מעבד HTML...</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>הושלם.</translation>
    </message>
    <message>
        <source>Following Link...</source>
        <translation>עוקב אחר קישור...</translation>
    </message>
    <message>
        <source>Error.</source>
        <translation>שגיאה.</translation>
    </message>
    <message>
        <source>Brivv Cancelled.</source>
        <translation>Brivv בוטל.</translation>
    </message>
    <message>
        <source>(Cancelled)</source>
        <translation>(בוטל)</translation>
    </message>
    <message>
        <source>Canceled.</source>
        <translation>בוטל.</translation>
    </message>
    <message>
        <source>The following Error has occured:<byte value="xd" /><byte value="xd" />"%1"<byte value="xd" /><byte value="xd" />File(s) may be missing or damaged.<byte value="xd" />Correct problem and press "Selected" to Resume.</source>
        <translation>אירעה השגיאה הבאה:<byte value="xd" /><byte value="xd" />"⁨%1⁩"<byte value="xd" /><byte value="xd" />ייתכן שקבצים חסרים או פגומים.<byte value="xd" />תקנו את הבעיה ולחצו על "נבחרים" כדי להמשיך.</translation>
    </message>
    <message>
        <source>Clear History?</source>
        <translation>לנקות את ההיסטוריה?</translation>
    </message>
    <message>
        <source>Clear All URLs?</source>
        <translation>לנקות את כל הכתובות?</translation>
    </message>
    <message>
        <source>Deselected Files?</source>
        <translation>לבטל את בחירת הקבצים?</translation>
    </message>
    <message>
        <source>%1 (resumed at %2)</source>
        <translation>⁨%1⁩ (הומשך מ-⁨%2⁩)</translation>
    </message>
    <message>
        <source>Remove Partial File: "%1"?</source>
        <translation>להסיר את הקובץ החלקי: "⁨%1⁩"?</translation>
    </message>
    <message>
        <source>Bytes: %1</source>
        <translation>בתים: %1</translation>
    </message>
    <message>
        <source>Bytes: %1/%2</source>
        <translation>בתים: %1/%2</translation>
    </message>
    <message>
        <source>Beginning Transfer...</source>
        <translation>מתחיל העברה...</translation>
    </message>
    <message>
        <source>Receiving Header...</source>
        <translation>מקבל כותרת...</translation>
    </message>
    <message>
        <source>Receiving Data...</source>
        <translation>מקבל נתונים...</translation>
    </message>
    <message>
        <source>The page %1 is larger than %2 MiB and was not read</source>
        <translation>הדף ⁨%1⁩ גדול מ-⁨%2⁩ MiB ולא נקרא</translation>
    </message>
    <message>
        <source>The redirects of this file did not end after %1 tries</source>
        <translation>ההפניות של קובץ זה לא הסתיימו אחרי ⁨%1⁩ ניסיונות</translation>
    </message>
    <message>
        <source>Reading File...</source>
        <translation>קורא קובץ...</translation>
    </message>
    <message numerus="yes">
        <source>Waiting %n s (server busy)...</source>
        <translation>
            <numerusform>ממתין %n שנ׳ (השרת עמוס)...</numerusform>
            <numerusform>ממתין %n שנ׳ (השרת עמוס)...</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TBrivvIni</name>
    <message>
        <source>settings not read, defaults used: %1</source>
        <translation>ההגדרות לא נקראו, נעשה שימוש בברירות המחדל: ⁨%1⁩</translation>
    </message>
    <message>
        <source>stored passwords not read: %1</source>
        <translation>הססמאות השמורות לא נקראו: ⁨%1⁩</translation>
    </message>
    <message>
        <source>settings not saved: %1</source>
        <translation>ההגדרות לא נשמרו: ⁨%1⁩</translation>
    </message>
    <message>
        <source>settings not saved, the existing file is kept: %1</source>
        <translation>ההגדרות לא נשמרו, הקובץ הקיים נשמר כפי שהוא: ⁨%1⁩</translation>
    </message>
    <message>
        <source>settings not saved, the existing file is kept: "%1" was changed by another program and is no settings file (line %2)</source>
        <translation>ההגדרות לא נשמרו, הקובץ הקיים נשמר כפי שהוא: "⁨%1⁩" שונה על ידי תוכנה אחרת ואינו קובץ הגדרות (שורה ⁨%2⁩)</translation>
    </message>
    <message>
        <source>settings saved, but without the realm passwords: %1</source>
        <translation>ההגדרות נשמרו, אך ללא הססמאות של תחומי האימות: ⁨%1⁩</translation>
    </message>
</context>
<context>
    <name>TFileOps</name>
    <message>
        <source>%1: not a plain file</source>
        <translation>⁨%1⁩: אינו קובץ רגיל</translation>
    </message>
    <message>
        <source>%1: file exists</source>
        <translation>⁨%1⁩: הקובץ קיים</translation>
    </message>
</context>
<context>
    <name>THttp</name>
    <message>
        <source>A request is still in progress.</source>
        <translation>בקשה עדיין בתהליך.</translation>
    </message>
    <message>
        <source>libcurl is not usable.</source>
        <translation>אין אפשרות להשתמש ב-libcurl.</translation>
    </message>
    <message>
        <source>No output file was given.</source>
        <translation>לא ניתן קובץ פלט.</translation>
    </message>
    <message>
        <source>Cannot create "%1": %2</source>
        <translation>לא ניתן ליצור את "⁨%1⁩": ⁨%2⁩</translation>
    </message>
    <message>
        <source>Cannot continue "%1": %2</source>
        <translation>לא ניתן להמשיך את "⁨%1⁩": ⁨%2⁩</translation>
    </message>
    <message>
        <source>The transfer could not be started.</source>
        <translation>לא ניתן היה להתחיל את ההעברה.</translation>
    </message>
    <message>
        <source>The server sent more than %1 KB of reply headers.</source>
        <translation>השרת שלח יותר מ-⁨%1⁩ KB של כותרות תשובה.</translation>
    </message>
    <message>
        <source>Cannot write the output file: %1</source>
        <translation>לא ניתן לכתוב את קובץ הפלט: ⁨%1⁩</translation>
    </message>
    <message>
        <source>Cannot write "%1": %2</source>
        <translation>לא ניתן לכתוב את "⁨%1⁩": ⁨%2⁩</translation>
    </message>
</context>
<context>
    <name>TListsModel</name>
    <message>
        <source>Files (Total: %1, Selected: %2, New: %3):</source>
        <translation>קבצים (סה״כ: ⁨%1⁩, נבחרו: ⁨%2⁩, חדשים: ⁨%3⁩):</translation>
    </message>
    <message>
        <source>Links (Total: %1, Selected: %2):</source>
        <translation>קישורים (סה״כ: ⁨%1⁩, נבחרו: ⁨%2⁩):</translation>
    </message>
</context>
<context>
    <name>TPasswordProtect</name>
    <message>
        <source>%1 "%2": %3</source>
        <translation>⁨%1⁩ "⁨%2⁩": ⁨%3⁩</translation>
    </message>
    <message>
        <source>cannot open the password key</source>
        <translation>לא ניתן לפתוח את מפתח הססמאות</translation>
    </message>
    <message>
        <source>cannot examine the password key</source>
        <translation>לא ניתן לבדוק את מפתח הססמאות</translation>
    </message>
    <message>
        <source>the password key "%1" is not a regular file</source>
        <translation>מפתח הססמאות "⁨%1⁩" אינו קובץ רגיל</translation>
    </message>
    <message>
        <source>the password key "%1" belongs to another user</source>
        <translation>מפתח הססמאות "⁨%1⁩" שייך למשתמש אחר</translation>
    </message>
    <message>
        <source>the password key "%1" is open to other users (mode %2, must be 0600)</source>
        <translation>מפתח הססמאות "⁨%1⁩" פתוח למשתמשים אחרים (הרשאות ⁨%2⁩, חייבות להיות 0600)</translation>
    </message>
    <message>
        <source>the password key "%1" has the wrong size</source>
        <translation>למפתח הססמאות "⁨%1⁩" גודל שגוי</translation>
    </message>
    <message>
        <source>cannot read the password key "%1"</source>
        <translation>לא ניתן לקרוא את מפתח הססמאות "⁨%1⁩"</translation>
    </message>
    <message>
        <source>cannot create the password key</source>
        <translation>לא ניתן ליצור את מפתח הססמאות</translation>
    </message>
    <message>
        <source>cannot write the password key</source>
        <translation>לא ניתן לכתוב את מפתח הססמאות</translation>
    </message>
    <message>
        <source>the encryption library cannot be initialised</source>
        <translation>לא ניתן לאתחל את ספריית ההצפנה</translation>
    </message>
    <message>
        <source>there is no password key "%1"</source>
        <translation>אין מפתח ססמאות "⁨%1⁩"</translation>
    </message>
    <message>
        <source>the password key "%1" vanished</source>
        <translation>מפתח הססמאות "⁨%1⁩" נעלם</translation>
    </message>
    <message>
        <source>no password key is available</source>
        <translation>אין מפתח ססמאות זמין</translation>
    </message>
</context>
<context>
    <name>Uninstall</name>
    <message>
        <source>Brivv! was removed from %1.</source>
        <translation>Brivv! הוסר מ-⁨%1⁩.</translation>
    </message>
    <message numerus="yes">
        <source>The newest installation of Brivv! in %1 was undone. %n more installation(s) there remain and keep Brivv! installed; uninstall again to remove them.</source>
        <translation>
            <numerusform>ההתקנה החדשה ביותר של Brivv! ב-⁨%1⁩ בוטלה. נותרה שם עוד %n התקנה, והיא משאירה את Brivv! מותקן; יש להסיר שוב כדי להסיר אותה.</numerusform>
            <numerusform>ההתקנה החדשה ביותר של Brivv! ב-⁨%1⁩ בוטלה. נותרו שם עוד %n התקנות, והן משאירות את Brivv! מותקן; יש להסיר שוב כדי להסיר אותן.</numerusform>
        </translation>
    </message>
    <message>
        <source>Uninstall Brivv!</source>
        <translation>הסרת Brivv!</translation>
    </message>
    <message numerus="yes">
        <source>Brivv! was installed %n times in %1. Undo the newest installation?</source>
        <translation>
            <numerusform>Brivv! הותקן %n פעם ב-⁨%1⁩. לבטל את ההתקנה החדשה ביותר?</numerusform>
            <numerusform>Brivv! הותקן %n פעמים ב-⁨%1⁩. לבטל את ההתקנה החדשה ביותר?</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove Brivv! and all of its components from %1?</source>
        <translation>להסיר את Brivv! ואת כל רכיביו מ-⁨%1⁩?</translation>
    </message>
</context>
<context>
    <name>brivv-cli</name>
    <message>
        <source>the bookmark file could not be read: %1</source>
        <translation>לא ניתן היה לקרוא את קובץ הסימניות: %1</translation>
    </message>
    <message>
        <source>there is no bookmark file "%1"</source>
        <translation>אין קובץ סימניות "%1"</translation>
    </message>
    <message>
        <source>%1: %2; only the lines before it were read</source>
        <translation>%1: %2; נקראו רק השורות שלפניה</translation>
    </message>
    <message>
        <source>no bookmark or folder at "%1"</source>
        <translation>אין סימנייה או תיקייה ב-"%1"</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> ועוד %1</translation>
    </message>
    <message>
        <source>"%1" names %2 bookmarks or folders: %3; give one of these paths</source>
        <translation>"%1" מתאים ל-%2 סימניות או תיקיות: %3; יש לציין אחד מהנתיבים האלה</translation>
    </message>
    <message>
        <source>"%1" is a folder, not a bookmark</source>
        <translation>"%1" הוא תיקייה, לא סימנייה</translation>
    </message>
    <message>
        <source>the bookmark "%1" has no address</source>
        <translation>לסימנייה "%1" אין כתובת</translation>
    </message>
    <message>
        <source>option %1 needs a value</source>
        <translation>האפשרות %1 דורשת ערך</translation>
    </message>
    <message>
        <source>--get takes new or all</source>
        <translation>--get מקבל new או all</translation>
    </message>
    <message>
        <source>--types takes a comma-separated list such as ZIP,JPG,-GIF</source>
        <translation>--types מקבל רשימה מופרדת בפסיקים כגון ZIP,JPG,-GIF</translation>
    </message>
    <message>
        <source>--on-timeout takes retry, skip or abort</source>
        <translation>--on-timeout מקבל retry, skip או abort</translation>
    </message>
    <message>
        <source>--timeout takes a number of seconds from 1 to 86400</source>
        <translation>--timeout מקבל מספר שניות מ-1 עד 86400</translation>
    </message>
    <message>
        <source>--parallel takes a number of downloads from 1 to 64</source>
        <translation>--parallel מקבל מספר הורדות מ-1 עד 64</translation>
    </message>
    <message>
        <source>--wait takes a number of seconds from 0 to 600</source>
        <translation>--wait מקבל מספר שניות מ-0 עד 600</translation>
    </message>
    <message>
        <source>--format takes tsv or json</source>
        <translation>--format מקבל tsv או json</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>אפשרות לא ידועה %1</translation>
    </message>
    <message>
        <source>a command is missing</source>
        <translation>חסרה פקודה</translation>
    </message>
    <message>
        <source>bookmarks takes no ADDRESS</source>
        <translation>bookmarks אינו מקבל ADDRESS</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation>פקודה לא ידועה %1</translation>
    </message>
    <message>
        <source>the ADDRESS is missing</source>
        <translation>ה-ADDRESS חסר</translation>
    </message>
    <message>
        <source>only one ADDRESS is taken</source>
        <translation>מתקבל ADDRESS אחד בלבד</translation>
    </message>
    <message>
        <source>--all belongs to get</source>
        <translation>--all שייך ל-get</translation>
    </message>
    <message>
        <source>--get belongs to follow</source>
        <translation>--get שייך ל-follow</translation>
    </message>
    <message>
        <source>--select belongs to get and follow</source>
        <translation>--select שייך ל-get ול-follow</translation>
    </message>
    <message>
        <source>warning: --insecure: certificates are not checked in this run; anyone between you and the server can read and change what you fetch</source>
        <translation>אזהרה: --insecure: האישורים אינם נבדקים בהרצה זו; כל מי שנמצא בינך לבין השרת יכול לקרוא ולשנות את מה שמאוחזר</translation>
    </message>
    <message>
        <source>the stored login was refused; trying the one of --user</source>
        <translation>ההתחברות השמורה נדחתה; מנסה את זו של --user</translation>
    </message>
    <message>
        <source>page %1: %2</source>
        <translation>דף %1: %2</translation>
    </message>
    <message>
        <source>not tried: the downloads stopped before it</source>
        <translation>לא נוסה: ההורדות נעצרו לפניו</translation>
    </message>
    <message>
        <source>Try 'brivv-cli --help' for more information.</source>
        <translation>נסו 'brivv-cli --help' למידע נוסף.</translation>
    </message>
    <message>
        <source>%1 (using defaults)</source>
        <translation>%1 (בשימוש ברירות מחדל)</translation>
    </message>
    <message>
        <source>the save-to directory "%1" does not exist</source>
        <translation>תיקיית השמירה "%1" אינה קיימת</translation>
    </message>
    <message>
        <source>the credentials were not saved: %1</source>
        <translation>פרטי ההתחברות לא נשמרו: %1</translation>
    </message>
    <message>
        <source>login asked by %1, realm %2: not answered; the credentials of the command line are for %3 only</source>
        <translation>התחברות שהתבקשה על ידי %1, תחום %2: לא נענתה; פרטי ההתחברות משורת הפקודה הם עבור %3 בלבד</translation>
    </message>
    <message>
        <source>Login for host %1, realm %2
Username: </source>
        <translation>התחברות למארח %1, תחום %2
שם משתמש: </translation>
    </message>
    <message>
        <source>Password for %1@%2: </source>
        <translation>ססמה עבור %1@%2: </translation>
    </message>
    <message>
        <source>Brivv! has timeout waiting for the server to respond.</source>
        <translation>Brivv! חרג מזמן ההמתנה לתגובת השרת.</translation>
    </message>
    <message>
        <source>Usage: brivv-cli COMMAND [options] ADDRESS
       brivv-cli retry [options] FILE
       brivv-cli bookmarks [--format json]
Lists a web page's links and files, downloads its files, or follows its links.

Commands:
  list     retrieve the page; print its file list, then its link list
  text     retrieve the page; print its page text
  get      retrieve the page; download its new files (files of checked types not yet
           in the save-to directory)
  follow   retrieve the page; follow the links of its own host page by page; then print
           the gathered lists, or download the gathered files with --get
  retry    download again the files of a report (--report) that did not end done or
           present, with the options of its run, into its save-to directory; then write
           their new outcomes into FILE (takes only --user, --password-file,
           --config-dir and -q)
  bookmarks  print the bookmarks of Brivv's window ($XDG_DATA_HOME/brivv/Bookmark.txt)
  --help, --version

Options (for this run only; nothing given here is saved):
  -d, --save-to DIR        the save-to directory (default: the one last used by Brivv,
                           else your download directory)
      --all                get: download all files of checked types, also present ones;
                           an existing file is kept and the new one gets a numbered name
                           ("a-0001.zip") unless --overwrite is given
      --select TEXT        get: download only the files whose name, address or description
                           contains TEXT (letter case ignored); follow: follow only the
                           links that match
      --get new|all        follow: afterwards download the gathered files (new or all)
      --types LIST         the file types, comma-separated; a leading "-" lists a type
                           unchecked: ZIP,JPG,-GIF (default: Brivv's file types)
      --overwrite          a download may replace a local file of the same name
      --accumulate         keep the lists when a new page of the same site is shown
      --show-tags          the page text shows the tags too
      --no-linked-images   images inside a link are not taken as targets
      --selected-types-only  files of unchecked types are left out of the file list
      --user NAME          answer a login question with this user name; the password comes
                           from --password-file FILE, else $BRIVV_PASSWORD, else a prompt;
                           these answer only logins asked by ADDRESS's scheme, host and port
      --password-file FILE the file whose first line is the password
      --on-timeout retry|skip|abort   the answer when a server stops answering (default skip)
      --timeout SECONDS    seconds without an answer before --on-timeout applies
                           (default 20)
      --parallel N         download up to N files, or fetch up to N pages of follow, at
                           once, 1 to 64 (default: the "Downloads at once" setting, 1
                           unless changed); to a server that speaks HTTP/2 they go as
                           streams of one connection, to any other over at most 8
      --ca-certificate FILE  trust the certificates of FILE (PEM) instead of the system's
                           (default: the "CACertificateFile" setting, else $SSL_CERT_FILE)
      --ca-directory DIR   trust the hashed certificates of DIR instead of the system's
                           (default: the setting, else $SSL_CERT_DIR)
      --insecure           accept any certificate for this run (a warning says so)
      --wait SECONDS       pause between two requests to one host, 0 to 600 (default 0)
      --cookies FILE       send the cookies of FILE, a Netscape cookies.txt as browsers'
                           export add-ons write it, where they belong (default: the
                           "Cookies file" setting, none unless set); a line that is not a
                           cookie is skipped with a warning naming its number. Cookies the
                           servers set are kept for the run
      --save-cookies FILE  at the end, write every cookie of the run to FILE (the same
                           format, mode 0600, replacing FILE whole); also without --cookies
      --limit-rate RATE    receive at most RATE bytes per second, all downloads together:
                           500, 200k (k = 1024), 1.5M (M = 1024 k); 0 for no limit
                           (default: the "Limit rate" setting, none unless set)
      --config-dir DIR     the settings directory (default $XDG_CONFIG_HOME/brivv)
      --format tsv|json    the list format (default tsv); bookmarks: json or the
                           indented list (tsv)
      --keep-partial       a download that fails, is cancelled (Ctrl+C) or is skipped after
                           a time-out keeps what arrived as NAME.part, to be continued by a
                           later get (default: a failed one's is removed; for Ctrl+C and
                           skips you are asked on a terminal, without one it is removed)
      --no-resume          get: a file whose NAME.part an earlier run kept is downloaded
                           from its first byte again, replacing NAME.part (default: only
                           the rest is asked for, and appended when the server sends exactly
                           the rest of the same file; otherwise it starts over by itself)
      --report FILE        get, follow: write a report of the run into FILE at its end
                           (also when cancelled, Ctrl+C, or stopped by a signal): the
                           command, its options, the pages, and each file with its
                           outcome (done, present, failed, skipped, cancelled, not tried),
                           reason and HTTP status, as JSON (see Report below)
  -q, --quiet              no progress display

Output: list and follow print one line per entry:
  file TAB new|present|unchecked TAB name TAB description TAB address
  link TAB - TAB name TAB description TAB address
(a backslash is written \\, a TAB \t, a line feed \n, a carriage return \r, any other
byte from 0x00 to 0x1F as \xHH, as \x1b for ESC).
get and follow --get print the full local path of every downloaded file. A download is
written as NAME.part and takes its name only when it arrived whole with code 200, so a
file under its own name is always complete (with --overwrite the old file is replaced only
then).
Credentials entered for a login are kept, encrypted, for the next run.

Bookmarks: bookmarks prints one line per node, indented by two blanks per level: a folder
as its name and "/", a bookmark as #N (its place in its folder), a TAB and its address,
escaped as above. --format json gives {"bookmarks": [...]} with folders as {"type": "folder",
"name": ..., "children": [...]} and bookmarks as {"type": "bookmark", "address": ...}; a byte
that is not part of valid UTF-8 stands for the character of its value (Latin-1: the byte
0xE9 becomes U+00E9), so the output is always valid UTF-8.
@PATH stands for a bookmark's address wherever ADDRESS is asked for:
  brivv-cli list @Bookmarks/News/#2
  brivv-cli get @Bookmarks/News/http://example.org/today.html
PATH runs from a top-level folder down, "/" between the parts; a part is a folder's name, a
bookmark's address, or #N, the Nth node of that level (#N is always a place, never a name).
Names are compared byte for byte and may hold "/": a path that fits more than one node is
refused, with the #N path of each. A bad line in the file is reported on standard error and
the nodes before it are used. brivv-cli never writes the bookmark file.

Report: a JSON object {"version": 1, "command": "get" or "follow", "options": [the
options of the run as given], "save_to": the absolute save-to directory, "cancelled": true
or false, "pages": [{"address", "outcome", "reason", "status"}], "entries": [{"name",
"address", "local_path", "bytes", "outcome", "reason", "status"}], "totals": {"entries",
"done", "present", "failed", "skipped", "cancelled", "not tried", "bytes"}}. "status" is
the HTTP status of the last reply (0: none came); "bytes" is the size of a file done, or
what had arrived. A later version of Brivv that changes the format changes "version".

Exit status: 0 done; 1 done, but the cookies could not be saved (--save-cookies); 2 wrong
usage; 3 the page, or a followed page, could not be retrieved, timed out, was redirected at
its second request, or ended with a code other than 200 (named on standard error); 4 a
download failed, timed out or was skipped (the files are named on standard error with the
reason); 5 cancelled (Ctrl+C); 6 the bookmark file is missing or cannot be read; 7 no
bookmark at @PATH; 8 @PATH fits more than one node; 9 @PATH is a folder or a bookmark
without an address; 10 bookmarks printed the nodes before a bad line; 11 the report FILE of
retry is missing, cannot be read or is not a report (the reason is on standard error), or the
report of --report or retry could not be written.
Nothing is retrieved after an exit status from 6 to 9, nor after a report that cannot be read.

Example: download the ZIP files of a directory listing into ~/zips:
  brivv-cli get --types ZIP -d ~/zips http://example.org/files/
</source>
        <translation>שימוש: brivv-cli COMMAND [options] ADDRESS
       brivv-cli retry [options] FILE
       brivv-cli bookmarks [--format json]
מציג את הקישורים והקבצים של דף אינטרנט, מוריד את קבציו או עוקב אחר קישוריו.

פקודות:
  list     אחזור הדף; הדפסת רשימת הקבצים שלו, ואחריה רשימת הקישורים שלו
  text     אחזור הדף; הדפסת הטקסט של הדף
  get      אחזור הדף; הורדת הקבצים החדשים שלו (קבצים מסוגים מסומנים שעדיין אינם
           בתיקיית השמירה)
  follow   אחזור הדף; מעקב אחר הקישורים של המארח שלו דף אחר דף; ואז הדפסת
           הרשימות שנאספו, או הורדת הקבצים שנאספו עם --get
  retry    הורדה חוזרת של הקבצים בדוח (--report) שלא הסתיימו כ-done או present,
           עם האפשרויות של ההרצה שלו, אל תיקיית השמירה שלו; ואז כתיבת התוצאות
           החדשות שלהם ל-FILE (מקבל רק --user, --password-file, --config-dir ו--q)
  bookmarks  הדפסת הסימניות של חלון Brivv ($XDG_DATA_HOME/brivv/Bookmark.txt)
  --help, --version

אפשרויות (להרצה זו בלבד; דבר מהנתון כאן אינו נשמר):
  -d, --save-to DIR        תיקיית השמירה (ברירת מחדל: זו ש-Brivv השתמש בה לאחרונה,
                           אחרת תיקיית ההורדות שלך)
      --all                get: הורדת כל הקבצים מהסוגים המסומנים, גם אלה שכבר קיימים;
                           קובץ קיים נשמר והחדש מקבל שם ממוספר
                           ("a-0001.zip") אלא אם ניתן --overwrite
      --select TEXT        get: הורדת הקבצים ששמם, כתובתם או תיאורם מכילים את TEXT
                           בלבד (ללא הבחנה בין אותיות רישיות לקטנות); follow: מעקב
                           רק אחר הקישורים המתאימים
      --get new|all        follow: לאחר מכן הורדת הקבצים שנאספו (החדשים או כולם)
      --types LIST         סוגי הקבצים, מופרדים בפסיקים; "-" בתחילה מציין סוג
                           לא מסומן: ZIP,JPG,-GIF (ברירת מחדל: סוגי הקבצים של Brivv)
      --overwrite          הורדה רשאית להחליף קובץ מקומי בעל אותו שם
      --accumulate         שמירת הרשימות כאשר מוצג דף חדש מאותו אתר
      --show-tags          הטקסט של הדף מציג גם את התגיות
      --no-linked-images   תמונות בתוך קישור אינן נחשבות ליעדים
      --selected-types-only  קבצים מסוגים לא מסומנים אינם נכללים ברשימת הקבצים
      --user NAME          מענה לבקשת התחברות עם שם משתמש זה; הססמה נלקחת
                           מ---password-file FILE, אחרת מ-$BRIVV_PASSWORD, אחרת מבקשה;
                           אלה עונים רק להתחברויות שמבקשים הסכמה, המארח והפתחה של ADDRESS
      --password-file FILE הקובץ שהשורה הראשונה שלו היא הססמה
      --on-timeout retry|skip|abort   התגובה כאשר שרת מפסיק להגיב (ברירת מחדל skip)
      --timeout SECONDS    מספר השניות ללא תגובה לפני ש---on-timeout חל
                           (ברירת מחדל 20)
      --parallel N         הורדת עד N קבצים, או אחזור עד N דפים של follow, בו־זמנית,
                           1 עד 64 (ברירת מחדל: ההגדרה "הורדות במקביל", 1 אם לא
                           שונתה); לשרת שמדבר HTTP/2 הן עוברות כזרמים של חיבור אחד,
                           לכל שרת אחר דרך 8 חיבורים לכל היותר
      --ca-certificate FILE  מתן אמון באישורים של FILE (PEM) במקום באלה של המערכת
                           (ברירת מחדל: ההגדרה "CACertificateFile", אחרת $SSL_CERT_FILE)
      --ca-directory DIR   מתן אמון באישורים המגובבים של DIR במקום באלה של המערכת
                           (ברירת מחדל: ההגדרה, אחרת $SSL_CERT_DIR)
      --insecure           קבלת כל אישור בהרצה זו (אזהרה אומרת זאת)
      --wait SECONDS       השהיה בין שתי בקשות לאותו מארח, 0 עד 600 (ברירת מחדל 0)
      --cookies FILE       שליחת העוגיות של FILE, קובץ cookies.txt של Netscape כפי שתוספי
                           הייצוא של דפדפנים כותבים אותו, למקום שאליו הן שייכות (ברירת מחדל:
                           ההגדרה "קובץ עוגיות", ואם אינה מוגדרת – ללא); שורה שאינה עוגייה
                           מדולגת עם אזהרה שמציינת את מספרה. עוגיות שהשרתים מגדירים נשמרות
                           לאורך ההרצה
      --save-cookies FILE  בסיום, כתיבת כל העוגיות של ההרצה ל-FILE (באותה תבנית, הרשאות
                           0600, תוך החלפת FILE כולו); גם ללא --cookies
      --limit-rate RATE    קבלת RATE בתים לשנייה לכל היותר, לכל ההורדות יחד:
                           500, 200k (k = 1024), 1.5M (M = 1024 k); 0 ללא הגבלה
                           (ברירת מחדל: ההגדרה "הגבלת מהירות", ואם אינה מוגדרת – ללא)
      --config-dir DIR     תיקיית ההגדרות (ברירת מחדל $XDG_CONFIG_HOME/brivv)
      --format tsv|json    תבנית הרשימה (ברירת מחדל tsv); bookmarks: json או
                           הרשימה המוזחת (tsv)
      --keep-partial       הורדה שנכשלת, מבוטלת (Ctrl+C) או מדולגת אחרי חריגת זמן
                           שומרת את מה שהגיע בשם NAME.part, כדי ש-get מאוחר יותר ימשיך
                           אותה (ברירת מחדל: של הורדה שנכשלה נמחק; עבור Ctrl+C ודילוגים
                           תישאל במסוף, וללא מסוף הוא נמחק)
      --no-resume          get: קובץ שהרצה קודמת שמרה את NAME.part שלו מורד שוב
                           מהבית הראשון, ומחליף את NAME.part (ברירת מחדל: מתבקשת רק
                           היתרה, והיא מצורפת כאשר השרת שולח בדיוק את היתרה של אותו
                           קובץ; אחרת ההורדה מתחילה מחדש מעצמה)
      --report FILE        get, follow: כתיבת דוח של ההרצה ל-FILE בסיומה (גם כשהיא מבוטלת,
                           ב-Ctrl+C, או נעצרת על ידי אות): הפקודה, האפשרויות שלה, הדפים, וכל
                           קובץ עם התוצאה שלו (done, present, failed, skipped, cancelled,
                           not tried), הסיבה ומצב ה-HTTP, כ-JSON (ראו דוח להלן)
  -q, --quiet              ללא תצוגת התקדמות

פלט: list ו-follow מדפיסים שורה אחת לכל רשומה:
  file TAB new|present|unchecked TAB name TAB description TAB address
  link TAB - TAB name TAB description TAB address
(לוכסן הפוך נכתב \\, טאב \t, ירידת שורה \n, חזרת גרר \r, וכל בית אחר
מ-0x00 עד 0x1F כ-\xHH, כ-\x1b עבור ESC).
get ו-follow --get מדפיסים את הנתיב המקומי המלא של כל קובץ שהורד. הורדה נכתבת
בשם NAME.part ומקבלת את שמה רק כאשר הגיעה בשלמותה עם קוד 200, כך שקובץ בשמו
שלו תמיד שלם (עם --overwrite הקובץ הישן מוחלף רק אז).
פרטי התחברות שהוזנו בהתחברות נשמרים, מוצפנים, להרצה הבאה.

סימניות: bookmarks מדפיס שורה אחת לכל צומת, מוזחת בשני רווחים לכל רמה: תיקייה
כשמה ו-"/", סימנייה כ-#N (מקומה בתיקייה שלה), טאב וכתובתה, עם תווי מילוט כנ"ל.
--format json נותן {"bookmarks": [...]} עם תיקיות כ-{"type": "folder",
"name": ..., "children": [...]} וסימניות כ-{"type": "bookmark", "address": ...}; בית
שאינו חלק מ-UTF-8 תקין מייצג את התו של ערכו (Latin-1: הבית 0xE9 הופך ל-U+00E9),
כך שהפלט תמיד UTF-8 תקין.
@PATH מייצג את כתובתה של סימנייה בכל מקום שבו מתבקש ADDRESS:
  brivv-cli list @Bookmarks/News/#2
  brivv-cli get @Bookmarks/News/http://example.org/today.html
PATH יורד מתיקייה ברמה העליונה, עם "/" בין החלקים; חלק הוא שם של תיקייה, כתובת של
סימנייה, או #N, הצומת ה-N באותה רמה (#N הוא תמיד מקום, לעולם לא שם).
שמות מושווים בית אחר בית ויכולים להכיל "/": נתיב שמתאים ליותר מצומת אחד נדחה,
עם נתיב ה-#N של כל אחד. שורה פגומה בקובץ מדווחת בפלט השגיאות התקני, והצמתים
שלפניה משמשים. brivv-cli לעולם אינו כותב לקובץ הסימניות.

דוח: אובייקט JSON מהצורה {"version": 1, "command": "get" או "follow", "options": [האפשרויות
של ההרצה כפי שניתנו], "save_to": תיקיית השמירה המוחלטת, "cancelled": true או false,
"pages": [{"address", "outcome", "reason", "status"}], "entries": [{"name", "address",
"local_path", "bytes", "outcome", "reason", "status"}], "totals": {"entries", "done",
"present", "failed", "skipped", "cancelled", "not tried", "bytes"}}. "status" הוא מצב
ה-HTTP של התשובה האחרונה (0: לא הגיעה תשובה); "bytes" הוא גודלו של קובץ שהושלם, או
מה שהגיע ממנו. גרסה מאוחרת יותר של Brivv שמשנה את התבנית משנה את "version".

מצב יציאה: 0 הושלם; 1 הושלם, אך לא ניתן היה לשמור את העוגיות (--save-cookies); 2 שימוש
שגוי; 3 לא ניתן היה לאחזר את הדף, או דף שנעקב אחריו, חלה חריגת זמן, הוא הופנה מחדש
בבקשתו השנייה, או הסתיים בקוד שאינו 200 (שמו מופיע בפלט השגיאות התקני); 4 הורדה נכשלה,
חלה בה חריגת זמן או שדולגה (הקבצים מופיעים בפלט השגיאות התקני עם הסיבה); 5 בוטל (Ctrl+C);
6 קובץ הסימניות חסר או שלא ניתן לקרוא אותו; 7 אין סימנייה ב-@PATH; 8 @PATH מתאים ליותר
מצומת אחד; 9 @PATH הוא תיקייה או סימנייה ללא כתובת; 10 bookmarks הדפיס את הצמתים שלפני
שורה פגומה; 11 קובץ הדוח FILE של retry חסר, לא ניתן לקרוא אותו או שאינו דוח (הסיבה מופיעה
בפלט השגיאות התקני), או שלא ניתן היה לכתוב את הדוח של --report או של retry.
דבר אינו מאוחזר אחרי מצב יציאה מ-6 עד 9, וגם לא אחרי דוח שלא ניתן לקרוא.

דוגמה: הורדת קובצי ה-ZIP של רשימת תיקייה אל ~/zips:
  brivv-cli get --types ZIP -d ~/zips http://example.org/files/
</translation>
    </message>
    <message>
        <source>retry takes the options of its report; %1 cannot be given to it</source>
        <translation>retry לוקח את האפשרויות מהדוח שלו; אי אפשר לתת לו את %1</translation>
    </message>
    <message>
        <source>retry saves into the folder its report names, and rewrites that report</source>
        <translation>retry שומר בתיקייה שהדוח שלו מציין, וכותב מחדש את הדוח הזה</translation>
    </message>
    <message>
        <source>the report FILE is missing</source>
        <translation>קובץ הדוח FILE חסר</translation>
    </message>
    <message>
        <source>only one report FILE is taken</source>
        <translation>מתקבל רק קובץ דוח FILE אחד</translation>
    </message>
    <message>
        <source>--report belongs to get and follow</source>
        <translation>--report שייך ל-get ול-follow</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) not downloaded:</source>
        <translation>
            <numerusform>%n קובץ לא הורד:</numerusform>
            <numerusform>%n קבצים לא הורדו:</numerusform>
        </translation>
    </message>
    <message>
        <source>the cookies cannot be saved as "%1": it is a folder</source>
        <translation>לא ניתן לשמור את העוגיות בשם "%1": זוהי תיקייה</translation>
    </message>
    <message>
        <source>the cookies cannot be saved as "%1": its folder does not exist</source>
        <translation>לא ניתן לשמור את העוגיות בשם "%1": התיקייה שלו אינה קיימת</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>אין קובץ כזה</translation>
    </message>
    <message>
        <source>not a report brivv-cli can retry</source>
        <translation>אינו דוח ש-brivv-cli יכול לנסות שוב</translation>
    </message>
    <message>
        <source>its options hold more than the options of a run</source>
        <translation>האפשרויות שלו מכילות יותר מהאפשרויות של הרצה</translation>
    </message>
    <message>
        <source>the report could not be written</source>
        <translation>לא ניתן היה לכתוב את הדוח</translation>
    </message>
    <message>
        <source>nothing to retry: every file of the report is done or present</source>
        <translation>אין מה לנסות שוב: כל קובץ בדוח הושלם או כבר קיים</translation>
    </message>
</context>
<context>
    <name>brivv::TAboutBox</name>
    <message>
        <source>About</source>
        <translation>על אודות</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>גרסה ⁨%1⁩</translation>
    </message>
    <message>
        <source>Free software from the Brivv! makers.</source>
        <translation>תוכנה חופשית מיוצרי Brivv!.</translation>
    </message>
    <message>
        <source>Written by:</source>
        <translation>נכתב על ידי:</translation>
    </message>
    <message>
        <source>The Brivv! Team</source>
        <translation>צוות Brivv!</translation>
    </message>
    <message>
        <source>Pictures by:</source>
        <translation>תמונות מאת:</translation>
    </message>
    <message>
        <source>Tested by:</source>
        <translation>נבדק על ידי:</translation>
    </message>
    <message>
        <source>The help is in English.</source>
        <translation>העזרה היא באנגלית.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
</context>
<context>
    <name>brivv::TAuthenticateDlg</name>
    <message>
        <source>Login</source>
        <translation>התחברות</translation>
    </message>
    <message>
        <source>Enter Username and Password for:</source>
        <translation>נא להזין שם משתמש וססמה עבור:</translation>
    </message>
    <message>
        <source>&amp;Username:</source>
        <translation>&amp;שם משתמש:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;ססמה:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;ביטול</translation>
    </message>
    <message>
        <source>Realm: %1</source>
        <translation>תחום: ⁨%1⁩</translation>
    </message>
    <message>
        <source>Host: %1</source>
        <translation>מארח: ⁨%1⁩</translation>
    </message>
</context>
<context>
    <name>brivv::TBookmarksDlg</name>
    <message>
        <source>Bookmarks</source>
        <translation>סימניות</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>תיקייה &amp;חדשה</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;מחיקה</translation>
    </message>
    <message>
        <source>Go!</source>
        <translation>מעבר!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>סגירה</translation>
    </message>
    <message>
        <source>Delete: "%1"?</source>
        <translation>למחוק: "⁨%1⁩"?</translation>
    </message>
</context>
<context>
    <name>brivv::TDesktopNotifier</name>
    <message>
        <source>Show Brivv!</source>
        <translation>הצגת Brivv!</translation>
    </message>
</context>
<context>
    <name>brivv::TEntryListModel</name>
    <message>
        <source>Downloading now</source>
        <translation>בהורדה כעת</translation>
    </message>
    <message>
        <source>New, partly downloaded</source>
        <translation>חדש, הורד חלקית</translation>
    </message>
    <message>
        <source>New</source>
        <translation>חדש</translation>
    </message>
    <message>
        <source>Type not checked</source>
        <translation>הסוג אינו מסומן</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>קיים</translation>
    </message>
    <message>
        <source>Partly downloaded: %1.part is kept, a download continues it</source>
        <translation>הורד חלקית: ⁨%1.part⁩ נשמר, הורדה תמשיך אותו</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>קישור</translation>
    </message>
    <message>
        <source>File</source>
        <translation>קובץ</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>תיאור</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
</context>
<context>
    <name>brivv::THelpViewer</name>
    <message>
        <source>The help index "%1" cannot be read.</source>
        <translation>לא ניתן לקרוא את מפתח העזרה "⁨%1⁩".</translation>
    </message>
    <message>
        <source>Brivv! Help</source>
        <translation>עזרה של Brivv!</translation>
    </message>
    <message>
        <source>%1 Brivv looks for its help pages in share/brivv/help beside the folder of the program.</source>
        <translation>⁨%1⁩ Brivv מחפש את דפי העזרה שלו ב-share/brivv/help ליד התיקייה של התוכנה.</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;אחורה</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;קדימה</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;תוכן</translation>
    </message>
    <message>
        <source>Type a word to look for</source>
        <translation>הקלידו מילה לחיפוש</translation>
    </message>
    <message>
        <source>&amp;Type a word or a part of one:</source>
        <translation>&amp;הקלידו מילה או חלק ממנה:</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;מפתח</translation>
    </message>
</context>
<context>
    <name>brivv::THistoryDlg</name>
    <message>
        <source>History</source>
        <translation>היסטוריה</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
</context>
<context>
    <name>brivv::TMainForm</name>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;אחורה</translation>
    </message>
    <message>
        <source>Go Back to the Previous URL</source>
        <translation>חזרה לכתובת הקודמת</translation>
    </message>
    <message>
        <source>Fo&amp;ward</source>
        <translation>ק&amp;דימה</translation>
    </message>
    <message>
        <source>Go Foward to the Next URL</source>
        <translation>מעבר לכתובת הבאה</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;חדשים</translation>
    </message>
    <message>
        <source>Get New Files</source>
        <translation>הורדת הקבצים החדשים</translation>
    </message>
    <message>
        <source>&amp;Selected</source>
        <translation>&amp;נבחרים</translation>
    </message>
    <message>
        <source>Get Selected Files</source>
        <translation>הורדת הקבצים הנבחרים</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>ה&amp;כול</translation>
    </message>
    <message>
        <source>Get All Files</source>
        <translation>הורדת כל הקבצים</translation>
    </message>
    <message>
        <source>&amp;Deselect</source>
        <translation>&amp;ביטול בחירה</translation>
    </message>
    <message>
        <source>Deselect All Files</source>
        <translation>ביטול בחירת כל הקבצים</translation>
    </message>
    <message>
        <source>Selec&amp;ted</source>
        <translation>נבח&amp;רים</translation>
    </message>
    <message>
        <source>Follow All Selected Links</source>
        <translation>מעקב אחר כל הקישורים הנבחרים</translation>
    </message>
    <message>
        <source>All</source>
        <translation>הכול</translation>
    </message>
    <message>
        <source>Follow All Local Links</source>
        <translation>מעקב אחר כל הקישורים המקומיים</translation>
    </message>
    <message>
        <source>Sa&amp;ve To</source>
        <translation>&amp;שמירה אל</translation>
    </message>
    <message>
        <source>Save To Location</source>
        <translation>מיקום השמירה</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>א&amp;פשרויות</translation>
    </message>
    <message>
        <source>Edit Options</source>
        <translation>עריכת האפשרויות</translation>
    </message>
    <message>
        <source>&amp;Location (URL):</source>
        <translation>כ&amp;תובת (URL):</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Go! to URL</source>
        <translation>מעבר! לכתובת</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Clear URLs</source>
        <translation>ניקוי הכתובות</translation>
    </message>
    <message>
        <source>HTML Text Only:</source>
        <translation>טקסט HTML בלבד:</translation>
    </message>
    <message>
        <source>Save To Location:</source>
        <translation>מיקום השמירה:</translation>
    </message>
    <message>
        <source>Links:</source>
        <translation>קישורים:</translation>
    </message>
    <message>
        <source>Files:</source>
        <translation>קבצים:</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;קובץ</translation>
    </message>
    <message>
        <source>New Brivv!</source>
        <comment>File menu</comment>
        <translation>Brivv! חדש</translation>
    </message>
    <message>
        <source>Open Web &amp;Browser...</source>
        <comment>File menu</comment>
        <translation>פתיחת &amp;דפדפן...</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <comment>File menu</comment>
        <translation>&amp;רענון</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <comment>File menu</comment>
        <translation>&amp;אפשרויות...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <comment>File menu</comment>
        <translation>&amp;יציאה</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;עריכה</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <comment>Edit menu</comment>
        <translation>ה&amp;עתקה</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <comment>Edit menu</comment>
        <translation>ה&amp;דבקה</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <comment>Edit menu</comment>
        <translation>בחירת ה&amp;כול</translation>
    </message>
    <message>
        <source>Select &amp;Links...</source>
        <comment>Edit menu</comment>
        <translation>בחירת &amp;קישורים...</translation>
    </message>
    <message>
        <source>Select &amp;Files...</source>
        <comment>Edit menu</comment>
        <translation>בחירת ק&amp;בצים...</translation>
    </message>
    <message>
        <source>H&amp;istory</source>
        <translation>&amp;היסטוריה</translation>
    </message>
    <message>
        <source>&amp;Foward</source>
        <comment>History menu</comment>
        <translation>&amp;קדימה</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <comment>History menu</comment>
        <translation>&amp;אחורה</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <comment>History menu</comment>
        <translation>&amp;ניקוי</translation>
    </message>
    <message>
        <source>&amp;More...</source>
        <comment>History menu</comment>
        <translation>&amp;עוד...</translation>
    </message>
    <message>
        <source>Boo&amp;kmarks</source>
        <translation>&amp;סימניות</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <comment>Bookmarks menu</comment>
        <translation>&amp;הוספה</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <comment>Bookmarks menu</comment>
        <translation>&amp;עריכה...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ע&amp;זרה</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <comment>Help menu</comment>
        <translation>&amp;תוכן</translation>
    </message>
    <message>
        <source>&amp;Keyword Search</source>
        <comment>Help menu</comment>
        <translation>&amp;חיפוש מילת מפתח</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <comment>Help menu</comment>
        <translation>&amp;על אודות...</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <comment>address box menu</comment>
        <translation>&amp;אחורה</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <comment>address box menu</comment>
        <translation>&amp;קדימה</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <comment>address box menu</comment>
        <translation>ה&amp;עתקה</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <comment>address box menu</comment>
        <translation>ה&amp;דבקה</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <comment>address box menu</comment>
        <translation>בחירת ה&amp;כול</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <comment>link list menu</comment>
        <translation>&amp;אחורה</translation>
    </message>
    <message>
        <source>&amp;Foward</source>
        <comment>link list menu</comment>
        <translation>&amp;קדימה</translation>
    </message>
    <message>
        <source>Follow &amp;Selected Links</source>
        <comment>link list menu</comment>
        <translation>מעקב אחר הקישורים ה&amp;נבחרים</translation>
    </message>
    <message>
        <source>Follow &amp;All Links</source>
        <comment>link list menu</comment>
        <translation>מעקב אחר &amp;כל הקישורים</translation>
    </message>
    <message>
        <source>&amp;Properties...</source>
        <comment>link list menu</comment>
        <translation>&amp;מאפיינים...</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <comment>file list menu</comment>
        <translation>&amp;אחורה</translation>
    </message>
    <message>
        <source>&amp;Foward</source>
        <comment>file list menu</comment>
        <translation>&amp;קדימה</translation>
    </message>
    <message>
        <source>Get &amp;New Files</source>
        <comment>file list menu</comment>
        <translation>הורדת הקבצים ה&amp;חדשים</translation>
    </message>
    <message>
        <source>Get &amp;Selected Files</source>
        <comment>file list menu</comment>
        <translation>הורדת הקבצים ה&amp;נבחרים</translation>
    </message>
    <message>
        <source>Get &amp;All Files</source>
        <comment>file list menu</comment>
        <translation>הורדת &amp;כל הקבצים</translation>
    </message>
    <message>
        <source>&amp;Deselect Files</source>
        <comment>file list menu</comment>
        <translation>&amp;ביטול בחירת הקבצים</translation>
    </message>
    <message>
        <source>&amp;Properties...</source>
        <comment>file list menu</comment>
        <translation>&amp;מאפיינים...</translation>
    </message>
    <message>
        <source>The settings could not be saved:<byte value="xd" />%1</source>
        <translation>לא ניתן היה לשמור את ההגדרות:<byte value="xd" />⁨%1⁩</translation>
    </message>
    <message>
        <source>No web browser could be started to open "%1".</source>
        <translation>לא ניתן היה להפעיל דפדפן כדי לפתוח את "⁨%1⁩".</translation>
    </message>
    <message>
        <source>Select Links</source>
        <translation>בחירת קישורים</translation>
    </message>
    <message>
        <source>Select Files</source>
        <translation>בחירת קבצים</translation>
    </message>
    <message>
        <source>Run Re&amp;port...</source>
        <comment>File menu</comment>
        <translation>דו&amp;ח הרצה...</translation>
    </message>
    <message>
        <source>1 file downloaded</source>
        <translation>קובץ אחד הורד</translation>
    </message>
    <message>
        <source>%1 files downloaded</source>
        <translation>⁨%1⁩ קבצים הורדו</translation>
    </message>
    <message>
        <source>1 page followed</source>
        <translation>נעקב אחר דף אחד</translation>
    </message>
    <message>
        <source>%1 pages followed</source>
        <translation>נעקב אחר ⁨%1⁩ דפים</translation>
    </message>
    <message>
        <source>, %1 failed</source>
        <translation>, ⁨%1⁩ נכשלו</translation>
    </message>
    <message>
        <source>The folder "%1" the files were saved to is not there any more.</source>
        <translation>התיקייה "⁨%1⁩" שאליה נשמרו הקבצים כבר אינה קיימת.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>אזהרה</translation>
    </message>
</context>
<context>
    <name>brivv::TMessageBox</name>
    <message>
        <source>Information</source>
        <translation>מידע</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>אזהרה</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>שגיאה</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>אישור פעולה</translation>
    </message>
</context>
<context>
    <name>brivv::TOptionsDlg</name>
    <message>
        <source>Brivv Options</source>
        <translation>אפשרויות Brivv</translation>
    </message>
    <message>
        <source>&amp;File Type Extensions:</source>
        <translation>&amp;סיומות סוגי קבצים:</translation>
    </message>
    <message>
        <source>&amp;Extension:</source>
        <translation>סיומ&amp;ת:</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;חדשה</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;הסרה</translation>
    </message>
    <message>
        <source>File Options</source>
        <translation>אפשרויות קבצים</translation>
    </message>
    <message>
        <source>&amp;Overwrite Files of Same Name</source>
        <translation>&amp;שכתוב קבצים בעלי אותו שם</translation>
    </message>
    <message>
        <source>HTML Text Box</source>
        <translation>תיבת טקסט HTML</translation>
    </message>
    <message>
        <source>Show &amp;Tags</source>
        <translation>הצגת ת&amp;גיות</translation>
    </message>
    <message>
        <source>Show Header &amp;Info</source>
        <translation>הצגת &amp;מידע הכותרת</translation>
    </message>
    <message>
        <source>File/Link Boxes</source>
        <translation>תיבות קבצים/קישורים</translation>
    </message>
    <message>
        <source>Show Selected &amp;File Types Only</source>
        <translation>הצגת &amp;סוגי הקבצים הנבחרים בלבד</translation>
    </message>
    <message>
        <source>Show &amp;Linked Images</source>
        <translation>הצגת תמונות מ&amp;קושרות</translation>
    </message>
    <message>
        <source>&amp;Accumulate Links and Files</source>
        <translation>&amp;צבירת קישורים וקבצים</translation>
    </message>
    <message>
        <source>Brivv Actions</source>
        <translation>פעולות Brivv</translation>
    </message>
    <message>
        <source>&amp;Minimize Window When Brivving</source>
        <translation>מ&amp;זעור החלון בזמן הפעולה</translation>
    </message>
    <message>
        <source>&amp;Restore Window When Done</source>
        <translation>שחזו&amp;ר החלון בסיום</translation>
    </message>
    <message>
        <source>&amp;Bark When Done</source>
        <translation>&amp;נביחה בסיום</translation>
    </message>
    <message>
        <source>Play &amp;Sound When Done:</source>
        <translation>השמעת צ&amp;ליל בסיום:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>עיון...</translation>
    </message>
    <message>
        <source>&amp;Downloads at once:</source>
        <translation>הורדות &amp;במקביל:</translation>
    </message>
    <message>
        <source>the system's certificates</source>
        <translation>האישורים של המערכת</translation>
    </message>
    <message>
        <source>&amp;Certificates (CA file):</source>
        <translation>&amp;אישורים (קובץ CA):</translation>
    </message>
    <message>
        <source>File Types</source>
        <translation>סוגי קבצים</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>תצוגה</translation>
    </message>
    <message>
        <source>Brivv!</source>
        <translation>Brivv!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;עזרה</translation>
    </message>
    <message>
        <source>Certificates (CA file)</source>
        <translation>אישורים (קובץ CA)</translation>
    </message>
    <message>
        <source>Certificates (*.pem *.crt *.cer);;All files (*)</source>
        <translation>אישורים (*.pem *.crt *.cer);;כל הקבצים (*)</translation>
    </message>
    <message>
        <source>Sounds (*.wav *.WAV)</source>
        <translation>צלילים (*.wav *.WAV)</translation>
    </message>
    <message>
        <source>Sound file not found.</source>
        <translation>קובץ הצליל לא נמצא.</translation>
    </message>
    <message>
        <source>Sound file cannot be read.</source>
        <translation>לא ניתן לקרוא את קובץ הצליל.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>שגיאה</translation>
    </message>
    <message>
        <source>The settings could not be saved:<byte value="xd" />%1</source>
        <translation>לא ניתן היה לשמור את ההגדרות:<byte value="xd" />⁨%1⁩</translation>
    </message>
    <message>
        <source>&amp;Notify When Done While Minimized</source>
        <translation>הו&amp;דעה בסיום כשהחלון ממוזער</translation>
    </message>
    <message>
        <source>no cookies</source>
        <translation>ללא עוגיות</translation>
    </message>
    <message>
        <source>Cookies &amp;file:</source>
        <translation>ק&amp;ובץ עוגיות:</translation>
    </message>
    <message>
        <source>no limit</source>
        <translation>ללא הגבלה</translation>
    </message>
    <message>
        <source>&amp;Limit rate:</source>
        <translation>הגבלת מה&amp;ירות:</translation>
    </message>
    <message>
        <source>bytes per second (such as 200k or 1.5M)</source>
        <translation>בתים לשנייה (כגון 200k או 1.5M)</translation>
    </message>
    <message>
        <source>Cookies file</source>
        <translation>קובץ עוגיות</translation>
    </message>
    <message>
        <source>Cookies (*.txt);;All files (*)</source>
        <translation>עוגיות (*.txt);;כל הקבצים (*)</translation>
    </message>
</context>
<context>
    <name>brivv::TRunReportDlg</name>
    <message>
        <source>done</source>
        <translation>הושלם</translation>
    </message>
    <message>
        <source>present</source>
        <translation>קיים</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>נכשל</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>דולג</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>בוטל</translation>
    </message>
    <message>
        <source>not tried</source>
        <translation>לא נוסה</translation>
    </message>
    <message>
        <source>Run Report</source>
        <translation>דוח הרצה</translation>
    </message>
    <message>
        <source>Files: %1 done, %2 present, %3 not downloaded</source>
        <translation>קבצים: ⁨%1⁩ הושלמו, ⁨%2⁩ קיימים, ⁨%3⁩ לא הורדו</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>תוצאה</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>שם</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>סיבה</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>מצב</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>כתובת</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>ה&amp;עתקה</translation>
    </message>
    <message>
        <source>Retry &amp;Failed</source>
        <translation>&amp;ניסיון חוזר לנכשלים</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>סגירה</translation>
    </message>
</context>
<context>
    <name>brivv::TSaveToPanes</name>
    <message>
        <source>Progress:</source>
        <translation>התקדמות:</translation>
    </message>
    <message>
        <source>(Done)</source>
        <translation>(הושלם)</translation>
    </message>
    <message>
        <source>&amp;Create Directory</source>
        <comment>file pane menu</comment>
        <translation>&amp;יצירת תיקייה</translation>
    </message>
    <message>
        <source>&amp;Move To...</source>
        <comment>file pane menu</comment>
        <translation>&amp;העברה אל...</translation>
    </message>
    <message>
        <source>&amp;Copy To...</source>
        <comment>file pane menu</comment>
        <translation>ה&amp;עתקה אל...</translation>
    </message>
    <message>
        <source>&amp;Delete...</source>
        <comment>file pane menu</comment>
        <translation>&amp;מחיקה...</translation>
    </message>
    <message>
        <source>&amp;Properties...</source>
        <comment>file pane menu</comment>
        <translation>מ&amp;אפיינים...</translation>
    </message>
    <message>
        <source>&amp;Create Directory...</source>
        <comment>directory pane menu</comment>
        <translation>&amp;יצירת תיקייה...</translation>
    </message>
    <message>
        <source>&amp;Delete Directory...</source>
        <comment>directory pane menu</comment>
        <translation>&amp;מחיקת תיקייה...</translation>
    </message>
    <message>
        <source>&amp;Properties...</source>
        <comment>directory pane menu</comment>
        <translation>מ&amp;אפיינים...</translation>
    </message>
    <message>
        <source>Unable to delete directory.<byte value="xd" />No Directory Selected.</source>
        <translation>לא ניתן למחוק את התיקייה.<byte value="xd" />לא נבחרה תיקייה.</translation>
    </message>
    <message>
        <source>Unable to delete directory.<byte value="xd" />"%1" holds your home directory.</source>
        <translation>לא ניתן למחוק את התיקייה.<byte value="xd" />"⁨%1⁩" מכילה את תיקיית הבית שלך.</translation>
    </message>
    <message>
        <source>Move the Directory "%1" to the Trash?</source>
        <translation>להעביר את התיקייה "⁨%1⁩" לאשפה?</translation>
    </message>
    <message>
        <source>Unable to delete directory "%1"</source>
        <translation>לא ניתן למחוק את התיקייה "⁨%1⁩"</translation>
    </message>
    <message>
        <source>No Files Selected.</source>
        <translation>לא נבחרו קבצים.</translation>
    </message>
    <message numerus="yes">
        <source>Move the Selected Files (%n) to the Trash?</source>
        <translation>
            <numerusform>להעביר את הקובץ הנבחר (%n) לאשפה?</numerusform>
            <numerusform>להעביר את הקבצים הנבחרים (%n) לאשפה?</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to move to the Trash:<byte value="xd" />%1</source>
        <translation>לא ניתן להעביר לאשפה:<byte value="xd" />⁨%1⁩</translation>
    </message>
    <message numerus="yes">
        <source>Move Selected Files (%n)?</source>
        <translation>
            <numerusform>להעביר את הקובץ הנבחר (%n)?</numerusform>
            <numerusform>להעביר את הקבצים הנבחרים (%n)?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copy Selected Files (%n)?</source>
        <translation>
            <numerusform>להעתיק את הקובץ הנבחר (%n)?</numerusform>
            <numerusform>להעתיק את הקבצים הנבחרים (%n)?</numerusform>
        </translation>
    </message>
    <message>
        <source>Select "Move To" Location</source>
        <translation>בחירת מיקום עבור "העברה אל"</translation>
    </message>
    <message>
        <source>Select "Copy To" Location</source>
        <translation>בחירת מיקום עבור "העתקה אל"</translation>
    </message>
    <message>
        <source>Can't Move to the Source Directory</source>
        <translation>לא ניתן להעביר לתיקיית המקור</translation>
    </message>
    <message>
        <source>Can't Copy to the Source Directory</source>
        <translation>לא ניתן להעתיק לתיקיית המקור</translation>
    </message>
    <message>
        <source>The file "%1" exists in "%2".<byte value="xd" />Replace it?</source>
        <translation>הקובץ "⁨%1⁩" קיים ב-"⁨%2⁩".<byte value="xd" />להחליף אותו?</translation>
    </message>
    <message>
        <source>Unable to move:<byte value="xd" />%1</source>
        <translation>לא ניתן להעביר:<byte value="xd" />⁨%1⁩</translation>
    </message>
    <message>
        <source>Unable to copy:<byte value="xd" />%1</source>
        <translation>לא ניתן להעתיק:<byte value="xd" />⁨%1⁩</translation>
    </message>
</context>
<context>
    <name>brivv::TSearchDlg</name>
    <message>
        <source>Dialog</source>
        <translation>חלון דו־שיח</translation>
    </message>
    <message>
        <source>Text to &amp;Find:</source>
        <translation>טקסט ל&amp;חיפוש:</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>חיפוש ב:</translation>
    </message>
    <message>
        <source>F&amp;ile List</source>
        <translation>רשימת &amp;קבצים</translation>
    </message>
    <message>
        <source>&amp;Description</source>
        <translation>&amp;תיאור</translation>
    </message>
    <message>
        <source>&amp;URL List</source>
        <translation>רשימת &amp;URL</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>אפשרויות:</translation>
    </message>
    <message>
        <source>Unselect &amp;All Before Search</source>
        <translation>ביטול בחירת ה&amp;כול לפני החיפוש</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>L&amp;ink List</source>
        <translation>רשימת ק&amp;ישורים</translation>
    </message>
</context>
<context>
    <name>brivv::TSelectDirDlg</name>
    <message>
        <source>New Directory</source>
        <translation>תיקייה חדשה</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>תיקייה</translation>
    </message>
    <message>
        <source>Unable to create Directory: %1</source>
        <translation>לא ניתן ליצור תיקייה: ⁨%1⁩</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>בחירת תיקייה</translation>
    </message>
    <message>
        <source>&amp;Drive:</source>
        <translation>&amp;כונן:</translation>
    </message>
    <message>
        <source>D&amp;irectories:</source>
        <translation>&amp;תיקיות:</translation>
    </message>
    <message>
        <source>&amp;Files:</source>
        <translation>&amp;קבצים:</translation>
    </message>
    <message>
        <source>&amp;New Directory</source>
        <translation>תיקייה &amp;חדשה</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;אישור</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;ביטול</translation>
    </message>
</context>
<context>
    <name>brivv::TSplashFm</name>
    <message>
        <source>Creating Main Form...</source>
        <translation>יוצר את החלון הראשי...</translation>
    </message>
    <message>
        <source>Reading Setup File...</source>
        <translation>קורא את קובץ ההגדרות...</translation>
    </message>
    <message>
        <source>Loading Brivv...</source>
        <translation>טוען את Brivv...</translation>
    </message>
    <message>
        <source>Done!  Let's Go Brivv!</source>
        <translation>הושלם!  יאללה Brivv!</translation>
    </message>
    <message>
        <source>Creating About Form...</source>
        <translation>יוצר את חלון האודות...</translation>
    </message>
</context>
<context>
    <name>brivv::TTimeoutDlg</name>
    <message>
        <source>Error</source>
        <translation>שגיאה</translation>
    </message>
    <message>
        <source>Brivv! has timeout waiting for the server to respond.</source>
        <translation>Brivv! חרג מזמן ההמתנה לתגובת השרת.</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;ניסיון חוזר</translation>
    </message>
    <message>
        <source>&amp;Skip</source>
        <translation>&amp;דילוג</translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation>&amp;הפסקה</translation>
    </message>
    <message numerus="yes">
        <source>&amp;Skip (%n secs)</source>
        <translation>
            <numerusform>&amp;דילוג (%n שנ׳)</numerusform>
            <numerusform>&amp;דילוג (%n שנ׳)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>brivv::setup::Installer</name>
    <message>
        <source>not a usable absolute path: %1</source>
        <translation>אינו נתיב מוחלט שמיש: ⁨%1⁩</translation>
    </message>
    <message>
        <source>%1 exists and is not a link; left as it is</source>
        <translation>⁨%1⁩ קיים ואינו קישור; נשאר כפי שהוא</translation>
    </message>
    <message>
        <source>the installation archive holds an unsafe link: %1</source>
        <translation>ארכיון ההתקנה מכיל קישור לא בטוח: ⁨%1⁩</translation>
    </message>
    <message>
        <source>%1 exists and was not installed by this setup program; choose another destination or remove it</source>
        <translation>⁨%1⁩ קיים ולא הותקן על ידי תוכנית התקנה זו; יש לבחור יעד אחר או להסיר אותו</translation>
    </message>
    <message>
        <source>Brivv! needs shared libraries that this system lacks: %1.</source>
        <translation>Brivv! זקוק לספריות משותפות שחסרות במערכת זו: ⁨%1⁩.</translation>
    </message>
    <message>
        <source>Install them with:
    sudo apt install %1
then run the setup program again.</source>
        <translation>ניתן להתקין אותן עם:
    sudo apt install ⁨%1⁩
ולאחר מכן להפעיל שוב את תוכנית ההתקנה.</translation>
    </message>
    <message>
        <source>No package is known for %1.</source>
        <translation>לא ידועה חבילה עבור ⁨%1⁩.</translation>
    </message>
    <message>
        <source>The group "Libraries" brings %1: include it on the components page.</source>
        <translation>הקבוצה "ספריות" מביאה את ⁨%1⁩: יש לכלול אותה בדף הרכיבים.</translation>
    </message>
    <message>
        <source>Nothing was installed.</source>
        <translation>דבר לא הותקן.</translation>
    </message>
    <message>
        <source>no installation of Brivv! was found in %1</source>
        <translation>לא נמצאה התקנה של Brivv! ב-⁨%1⁩</translation>
    </message>
</context>
<context>
    <name>brivv::setup::TForm1</name>
    <message>
        <source>Installation aborted by the user</source>
        <translation>ההתקנה בוטלה על ידי המשתמש</translation>
    </message>
    <message>
        <source>Brivv! Install</source>
        <translation>התקנת Brivv!</translation>
    </message>
    <message>
        <source>Brivv! harvests the files of web pages.</source>
        <translation>Brivv! קוצר את הקבצים של דפי אינטרנט.</translation>
    </message>
</context>
<context>
    <name>brivv::setup::TSetupWizard</name>
    <message>
        <source>%1 KB</source>
        <translation>⁨%1⁩ ק״ב</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>⁨%1⁩ מ״ב</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>⁨%1⁩ ג״ב</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>לא ידוע</translation>
    </message>
    <message>
        <source>Brivv! Install</source>
        <translation>התקנת Brivv!</translation>
    </message>
    <message>
        <source>Setup complete</source>
        <translation>ההתקנה הושלמה</translation>
    </message>
    <message>
        <source>The software has been properly installed. You may start the software by clicking on the icon.</source>
        <translation>התוכנה הותקנה כראוי. ניתן להפעיל אותה בלחיצה על הסמל.</translation>
    </message>
    <message>
        <source>Setup incomplete</source>
        <translation>ההתקנה לא הושלמה</translation>
    </message>
    <message>
        <source>This software has not been properly installed and will not work correctly if you try to use it.</source>
        <translation>התוכנה לא הותקנה כראוי ולא תפעל כהלכה אם תנסו להשתמש בה.</translation>
    </message>
    <message>
        <source>&lt; Previous</source>
        <translation>&lt; הקודם</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation>הבא &gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>ברוכים הבאים</translation>
    </message>
    <message>
        <source>This program will install the software on your computer.</source>
        <translation>תוכנית זו תתקין את התוכנה במחשב שלך.</translation>
    </message>
    <message>
        <source>It is strongly recommended that you exit all Windows programs before running this setup. If you need to close any programs, click Cancel to quit the setup and then close the programs.</source>
        <translation>מומלץ מאוד לצאת מכל תוכניות Windows לפני הפעלת ההתקנה. אם יש צורך לסגור תוכניות כלשהן, לחצו על ביטול כדי לצאת מההתקנה ולאחר מכן סגרו את התוכניות.</translation>
    </message>
    <message>
        <source>Click Next to continue with the installation.</source>
        <translation>לחצו על הבא כדי להמשיך בהתקנה.</translation>
    </message>
    <message>
        <source>Select components to install</source>
        <translation>בחירת רכיבים להתקנה</translation>
    </message>
    <message>
        <source>Select the components you want to install, clear the components you do not want to install. Double click on a group to see all of its subgroups.</source>
        <translation>בחרו את הרכיבים שברצונכם להתקין, ונקו את הרכיבים שאינכם רוצים להתקין. לחיצה כפולה על קבוצה מציגה את כל תת־הקבוצות שלה.</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>קבוצה</translation>
    </message>
    <message>
        <source>Include</source>
        <translation>הכללה</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>גודל</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>ראשי</translation>
    </message>
    <message>
        <source>The program, the terminal program, the help pages and the uninstaller. Always installed.</source>
        <translation>התוכנה, תוכנת המסוף, דפי העזרה ותוכנית ההסרה. מותקנים תמיד.</translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>ספריות</translation>
    </message>
    <message>
        <source>Destination Directory</source>
        <translation>תיקיית יעד</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;עיון...</translation>
    </message>
    <message>
        <source>Copying installation files</source>
        <translation>מעתיק את קובצי ההתקנה</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>מעבד</translation>
    </message>
    <message>
        <source>File progress</source>
        <translation>התקדמות הקובץ</translation>
    </message>
    <message>
        <source>Total progress</source>
        <translation>התקדמות כוללת</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>סיום</translation>
    </message>
    <message>
        <source>The shared libraries of the HTTP component (libcurl, libsodium and what they need) that this system lacks, installed in the destination's lib folder: %1 of %2.</source>
        <translation>הספריות המשותפות של רכיב ה-HTTP ‏(libcurl, libsodium ומה שהן צריכות) שחסרות במערכת זו, מותקנות בתיקיית lib של היעד: ⁨%1⁩ מתוך ⁨%2⁩.</translation>
    </message>
    <message>
        <source>Space required: %1    Space available: %2</source>
        <translation>נדרש מקום: ⁨%1⁩    מקום פנוי: ⁨%2⁩</translation>
    </message>
    <message>
        <source>Installed in %1.</source>
        <translation>הותקן ב-⁨%1⁩.</translation>
    </message>
</context>
</TS>