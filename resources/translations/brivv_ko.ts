<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="en">
<context>
    <name>CliOptions</name>
    <message>
        <source>--save-cookies takes a file name</source>
        <translation>--save-cookies에는 파일 이름을 지정합니다</translation>
    </message>
    <message>
        <source>--limit-rate takes bytes per second, such as 500, 200k or 1.5M</source>
        <translation>--limit-rate에는 500, 200k, 1.5M처럼 초당 바이트 수를 지정합니다</translation>
    </message>
</context>
<context>
    <name>HumanSize</name>
    <message>
        <source>%1 bytes</source>
        <translation>%1바이트</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>%1 TB</source>
        <translation>%1 TB</translation>
    </message>
    <message>
        <source>%1 PB</source>
        <translation>%1 PB</translation>
    </message>
</context>
<context>
    <name>Json</name>
    <message>
        <source>text after the end of the document</source>
        <translation>문서 끝 뒤에 텍스트가 있음</translation>
    </message>
    <message>
        <source>line %1, column %2: </source>
        <translation>%1행, %2열: </translation>
    </message>
    <message>
        <source>not a JSON value</source>
        <translation>JSON 값이 아님</translation>
    </message>
    <message>
        <source>too many values</source>
        <translation>값이 너무 많음</translation>
    </message>
    <message>
        <source>the document ends too early</source>
        <translation>문서가 너무 일찍 끝남</translation>
    </message>
    <message>
        <source>a number without digits after its point</source>
        <translation>소수점 뒤에 숫자가 없는 수</translation>
    </message>
    <message>
        <source>a number without digits in its exponent</source>
        <translation>지수에 숫자가 없는 수</translation>
    </message>
    <message>
        <source>a number too long</source>
        <translation>너무 긴 수</translation>
    </message>
    <message>
        <source>a \u escape without four hexadecimal digits</source>
        <translation>16진수 네 자리가 없는 \u 이스케이프</translation>
    </message>
    <message>
        <source>a string without its closing quote</source>
        <translation>닫는 따옴표가 없는 문자열</translation>
    </message>
    <message>
        <source>a string too long</source>
        <translation>너무 긴 문자열</translation>
    </message>
    <message>
        <source>a control character inside a string</source>
        <translation>문자열 안의 제어 문자</translation>
    </message>
    <message>
        <source>a string that is not valid UTF-8</source>
        <translation>올바른 UTF-8이 아닌 문자열</translation>
    </message>
    <message>
        <source>a lone low surrogate</source>
        <translation>짝이 없는 하위 서로게이트</translation>
    </message>
    <message>
        <source>a lone high surrogate</source>
        <translation>짝이 없는 상위 서로게이트</translation>
    </message>
    <message>
        <source>an unknown escape inside a string</source>
        <translation>문자열 안의 알 수 없는 이스케이프</translation>
    </message>
    <message>
        <source>arrays and objects nested too deep</source>
        <translation>너무 깊이 중첩된 배열과 개체</translation>
    </message>
    <message>
        <source>an array without its closing bracket</source>
        <translation>닫는 대괄호가 없는 배열</translation>
    </message>
    <message>
        <source>an array item not followed by a comma or a closing bracket</source>
        <translation>뒤에 쉼표나 닫는 대괄호가 없는 배열 항목</translation>
    </message>
    <message>
        <source>a member without a name</source>
        <translation>이름이 없는 멤버</translation>
    </message>
    <message>
        <source>a member name not followed by a colon</source>
        <translation>뒤에 콜론이 없는 멤버 이름</translation>
    </message>
    <message>
        <source>an object without its closing brace</source>
        <translation>닫는 중괄호가 없는 개체</translation>
    </message>
    <message>
        <source>a member not followed by a comma or a closing brace</source>
        <translation>뒤에 쉼표나 닫는 중괄호가 없는 멤버</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>"LTR" for a language written left to right, "RTL" for one written right to left (Hebrew).</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>RunReport</name>
    <message>
        <source>"%1" is missing</source>
        <translation>"%1"이(가) 없습니다</translation>
    </message>
    <message>
        <source>"%1" is not a string</source>
        <translation>"%1"은(는) 문자열이 아닙니다</translation>
    </message>
    <message>
        <source>"%1" is not a whole number from %2 to %3</source>
        <translation>"%1"은(는) %2에서 %3 사이의 정수가 아닙니다</translation>
    </message>
    <message>
        <source>"outcome" "%1" is not one of the outcomes</source>
        <translation>"outcome" "%1"은(는) 어떤 결과에도 해당하지 않습니다</translation>
    </message>
    <message>
        <source>not a JSON document (%1)</source>
        <translation>JSON 문서가 아닙니다(%1)</translation>
    </message>
    <message>
        <source>not a report: the document is not an object</source>
        <translation>보고서가 아닙니다: 문서가 객체가 아닙니다</translation>
    </message>
    <message>
        <source>a report of version %1; this program reads %2</source>
        <translation>버전 %1의 보고서입니다. 이 프로그램은 버전 %2을(를) 읽습니다</translation>
    </message>
    <message>
        <source>"command" "%1" is neither get nor follow</source>
        <translation>"command" "%1"은(는) get도 follow도 아닙니다</translation>
    </message>
    <message>
        <source>"%1" is not a list</source>
        <translation>"%1"은(는) 목록이 아닙니다</translation>
    </message>
    <message>
        <source>"options" holds something that is not a string</source>
        <translation>"options"에 문자열이 아닌 항목이 있습니다</translation>
    </message>
    <message>
        <source>"save_to" is not an absolute path</source>
        <translation>"save_to"가 절대 경로가 아닙니다</translation>
    </message>
    <message>
        <source>"cancelled" is not true or false</source>
        <translation>"cancelled"가 true도 false도 아닙니다</translation>
    </message>
    <message>
        <source>page %1: </source>
        <translation>페이지 %1: </translation>
    </message>
    <message>
        <source>not an object</source>
        <translation>객체가 아닙니다</translation>
    </message>
    <message>
        <source>entry %1: </source>
        <translation>항목 %1: </translation>
    </message>
    <message>
        <source>"%1" is not an http, https or ftp address</source>
        <translation>"%1"은(는) http, https 또는 ftp 주소가 아닙니다</translation>
    </message>
    <message>
        <source>the local path "%1" is not a file in the save-to folder "%2"</source>
        <translation>로컬 경로 "%1"은(는) 저장 폴더 "%2" 안의 파일이 아닙니다</translation>
    </message>
</context>
<context>
    <name>TAtomicFile</name>
    <message>
        <source>%1 "%2": %3</source>
        <translation>%1 (%2): %3</translation>
    </message>
    <message>
        <source>cannot create a directory with an empty name</source>
        <translation>이름이 빈 디렉터리는 만들 수 없습니다</translation>
    </message>
    <message>
        <source>"%1" exists and is not a directory</source>
        <translation>"%1"이(가) 있지만 디렉터리가 아닙니다</translation>
    </message>
    <message>
        <source>cannot create the directory</source>
        <translation>디렉터리를 만들 수 없음</translation>
    </message>
    <message>
        <source>cannot open</source>
        <translation>열 수 없음</translation>
    </message>
    <message>
        <source>cannot examine</source>
        <translation>상태를 확인할 수 없음</translation>
    </message>
    <message>
        <source>"%1" is not a regular file</source>
        <translation>"%1"은(는) 일반 파일이 아닙니다</translation>
    </message>
    <message>
        <source>"%1" is larger than %2 MiB</source>
        <translation>"%1"이(가) %2MiB보다 큽니다</translation>
    </message>
    <message>
        <source>cannot read</source>
        <translation>읽을 수 없음</translation>
    </message>
    <message>
        <source>cannot create a temporary file in</source>
        <translation>다음 위치에 임시 파일을 만들 수 없음</translation>
    </message>
    <message>
        <source>cannot write</source>
        <translation>쓸 수 없음</translation>
    </message>
    <message>
        <source>cannot flush</source>
        <translation>디스크에 기록할 수 없음</translation>
    </message>
    <message>
        <source>cannot close</source>
        <translation>닫을 수 없음</translation>
    </message>
    <message>
        <source>cannot replace</source>
        <translation>바꿀 수 없음</translation>
    </message>
    <message>
        <source>cannot open the directory</source>
        <translation>디렉터리를 열 수 없음</translation>
    </message>
    <message>
        <source>another program has kept "%1" locked for %2 seconds</source>
        <translation>다른 프로그램이 "%1"을(를) %2초 동안 잠그고 있습니다</translation>
    </message>
</context>
<context>
    <name>TBookmarkFile</name>
    <message>
        <source>Invalid level (%1) for item "%2"</source>
        <translation>항목 "%2"의 단계(%1)가 올바르지 않습니다</translation>
    </message>
    <message>
        <source>The bookmark file could not be read; it is left as it is:<byte value="xd" />%1</source>
        <translation>책갈피 파일을 읽을 수 없어 그대로 두었습니다:<byte value="xd" />%1</translation>
    </message>
    <message>
        <source>The bookmark file "%1" could not be read at start and was left as it is; this run's bookmark changes are not saved.</source>
        <translation>시작할 때 책갈피 파일 "%1"을(를) 읽을 수 없어 그대로 두었습니다. 이번 실행에서 바꾼 책갈피는 저장되지 않습니다.</translation>
    </message>
</context>
<context>
    <name>TBrivvController</name>
    <message>
        <source>(Done)</source>
        <translation>(완료)</translation>
    </message>
    <message>
        <source>Processing HTML...</source>
        <translation>HTML 처리 중...</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>완료.</translation>
    </message>
    <message>
        <source>Following Link...</source>
        <translation>링크 따라가는 중...</translation>
    </message>
    <message>
        <source>Error.</source>
        <translation>오류.</translation>
    </message>
    <message>
        <source>Brivv Cancelled.</source>
        <translation>Brivv 취소됨.</translation>
    </message>
    <message>
        <source>(Cancelled)</source>
        <translation>(취소됨)</translation>
    </message>
    <message>
        <source>Canceled.</source>
        <translation>취소됨.</translation>
    </message>
    <message>
        <source>The following Error has occured:<byte value="xd" /><byte value="xd" />"%1"<byte value="xd" /><byte value="xd" />File(s) may be missing or damaged.<byte value="xd" />Correct problem and press "Selected" to Resume.</source>
        <translation>다음 오류가 발생했습니다:<byte value="xd" /><byte value="xd" />"%1"<byte value="xd" /><byte value="xd" />파일이 없거나 손상되었을 수 있습니다.<byte value="xd" />문제를 해결한 다음 "선택"을 눌러 재개하십시오.</translation>
    </message>
    <message>
        <source>Clear History?</source>
        <translation>기록을 지우시겠습니까?</translation>
    </message>
    <message>
        <source>Clear All URLs?</source>
        <translation>모든 URL을 지우시겠습니까?</translation>
    </message>
    <message>
        <source>Deselected Files?</source>
        <translation>파일 선택을 해제하시겠습니까?</translation>
    </message>
    <message>
        <source>%1 (resumed at %2)</source>
        <translation>%1 (%2부터 재개)</translation>
    </message>
    <message>
        <source>Remove Partial File: "%1"?</source>
        <translation>불완전한 파일 "%1"을(를) 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Bytes: %1</source>
        <translation>바이트: %1</translation>
    </message>
    <message>
        <source>Bytes: %1/%2</source>
        <translation>바이트: %1/%2</translation>
    </message>
    <message>
        <source>Beginning Transfer...</source>
        <translation>전송 시작 중...</translation>
    </message>
    <message>
        <source>Receiving Header...</source>
        <translation>헤더 받는 중...</translation>
    </message>
    <message>
        <source>Receiving Data...</source>
        <translation>데이터 받는 중...</translation>
    </message>
    <message>
        <source>The page %1 is larger than %2 MiB and was not read</source>
        <translation>페이지 %1이(가) %2MiB보다 커서 읽지 않았습니다</translation>
    </message>
    <message>
        <source>The redirects of this file did not end after %1 tries</source>
        <translation>이 파일의 리디렉션이 %1번 시도한 후에도 끝나지 않았습니다</translation>
    </message>
    <message>
        <source>Reading File...</source>
        <translation>파일 읽는 중...</translation>
    </message>
    <message numerus="yes">
        <source>Waiting %n s (server busy)...</source>
        <translation>
            <numerusform>%n초 기다리는 중(서버 사용 중)...</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TBrivvIni</name>
    <message>
        <source>settings not read, defaults used: %1</source>
        <translation>설정을 읽지 못해 기본값을 사용합니다: %1</translation>
    </message>
    <message>
        <source>stored passwords not read: %1</source>
        <translation>저장된 암호를 읽지 못했습니다: %1</translation>
    </message>
    <message>
        <source>settings not saved: %1</source>
        <translation>설정을 저장하지 못했습니다: %1</translation>
    </message>
    <message>
        <source>settings not saved, the existing file is kept: %1</source>
        <translation>설정을 저장하지 못했으며 기존 파일은 그대로 둡니다: %1</translation>
    </message>
    <message>
        <source>settings not saved, the existing file is kept: "%1" was changed by another program and is no settings file (line %2)</source>
        <translation>설정을 저장하지 못했으며 기존 파일은 그대로 둡니다: "%1"이(가) 다른 프로그램에 의해 바뀌어 설정 파일이 아닙니다(%2행)</translation>
    </message>
    <message>
        <source>settings saved, but without the realm passwords: %1</source>
        <translation>설정을 저장했지만 영역 암호는 저장하지 못했습니다: %1</translation>
    </message>
</context>
<context>
    <name>TFileOps</name>
    <message>
        <source>%1: not a plain file</source>
        <translation>%1: 일반 파일이 아닙니다</translation>
    </message>
    <message>
        <source>%1: file exists</source>
        <translation>%1: 파일이 이미 있습니다</translation>
    </message>
</context>
<context>
    <name>THttp</name>
    <message>
        <source>A request is still in progress.</source>
        <translation>요청이 아직 진행 중입니다.</translation>
    </message>
    <message>
        <source>libcurl is not usable.</source>
        <translation>libcurl을 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>No output file was given.</source>
        <translation>출력 파일을 지정하지 않았습니다.</translation>
    </message>
    <message>
        <source>Cannot create "%1": %2</source>
        <translation>"%1"을(를) 만들 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Cannot continue "%1": %2</source>
        <translation>"%1"을(를) 이어받을 수 없습니다: %2</translation>
    </message>
    <message>
        <source>The transfer could not be started.</source>
        <translation>전송을 시작할 수 없습니다.</translation>
    </message>
    <message>
        <source>The server sent more than %1 KB of reply headers.</source>
        <translation>서버가 %1KB를 넘는 응답 헤더를 보냈습니다.</translation>
    </message>
    <message>
        <source>Cannot write the output file: %1</source>
        <translation>출력 파일에 쓸 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Cannot write "%1": %2</source>
        <translation>"%1"에 쓸 수 없습니다: %2</translation>
    </message>
</context>
<context>
    <name>TListsModel</name>
    <message>
        <source>Files (Total: %1, Selected: %2, New: %3):</source>
        <translation>파일 (전체: %1, 선택: %2, 새 파일: %3):</translation>
    </message>
    <message>
        <source>Links (Total: %1, Selected: %2):</source>
        <translation>링크 (전체: %1, 선택: %2):</translation>
    </message>
</context>
<context>
    <name>TPasswordProtect</name>
    <message>
        <source>%1 "%2": %3</source>
        <translation>%1 (%2): %3</translation>
    </message>
    <message>
        <source>cannot open the password key</source>
        <translation>암호 키를 열 수 없음</translation>
    </message>
    <message>
        <source>cannot examine the password key</source>
        <translation>암호 키의 상태를 확인할 수 없음</translation>
    </message>
    <message>
        <source>the password key "%1" is not a regular file</source>
        <translation>암호 키 "%1"은(는) 일반 파일이 아닙니다</translation>
    </message>
    <message>
        <source>the password key "%1" belongs to another user</source>
        <translation>암호 키 "%1"은(는) 다른 사용자의 소유입니다</translation>
    </message>
    <message>
        <source>the password key "%1" is open to other users (mode %2, must be 0600)</source>
        <translation>암호 키 "%1"에 다른 사용자가 접근할 수 있습니다(모드 %2, 0600이어야 함)</translation>
    </message>
    <message>
        <source>the password key "%1" has the wrong size</source>
        <translation>암호 키 "%1"의 크기가 올바르지 않습니다</translation>
    </message>
    <message>
        <source>cannot read the password key "%1"</source>
        <translation>암호 키 "%1"을(를) 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>cannot create the password key</source>
        <translation>암호 키를 만들 수 없음</translation>
    </message>
    <message>
        <source>cannot write the password key</source>
        <translation>암호 키를 쓸 수 없음</translation>
    </message>
    <message>
        <source>the encryption library cannot be initialised</source>
        <translation>암호화 라이브러리를 초기화할 수 없습니다</translation>
    </message>
    <message>
        <source>there is no password key "%1"</source>
        <translation>암호 키 "%1"이(가) 없습니다</translation>
    </message>
    <message>
        <source>the password key "%1" vanished</source>
        <translation>암호 키 "%1"이(가) 사라졌습니다</translation>
    </message>
    <message>
        <source>no password key is available</source>
        <translation>사용할 수 있는 암호 키가 없습니다</translation>
    </message>
</context>
<context>
    <name>Uninstall</name>
    <message>
        <source>Brivv! was removed from %1.</source>
        <translation>%1에서 Brivv!를 제거했습니다.</translation>
    </message>
    <message numerus="yes">
        <source>The newest installation of Brivv! in %1 was undone. %n more installation(s) there remain and keep Brivv! installed; uninstall again to remove them.</source>
        <translation>
            <numerusform>%1에 있는 Brivv!의 최신 설치를 되돌렸습니다. 그곳에 설치가 %n개 더 남아 있어 Brivv!는 계속 설치된 상태입니다. 모두 제거하려면 다시 제거하십시오.</numerusform>
        </translation>
    </message>
    <message>
        <source>Uninstall Brivv!</source>
        <translation>Brivv! 제거</translation>
    </message>
    <message numerus="yes">
        <source>Brivv! was installed %n times in %1. Undo the newest installation?</source>
        <translation>
            <numerusform>Brivv!가 %1에 %n번 설치되어 있습니다. 최신 설치를 되돌리시겠습니까?</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove Brivv! and all of its components from %1?</source>
        <translation>%1에서 Brivv!와 모든 구성 요소를 제거하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>brivv-cli</name>
    <message>
        <source>the bookmark file could not be read: %1</source>
        <translation>책갈피 파일을 읽을 수 없습니다: %1</translation>
    </message>
    <message>
        <source>there is no bookmark file "%1"</source>
        <translation>책갈피 파일 "%1"이(가) 없습니다</translation>
    </message>
    <message>
        <source>%1: %2; only the lines before it were read</source>
        <translation>%1: %2. 그 앞의 줄만 읽었습니다</translation>
    </message>
    <message>
        <source>no bookmark or folder at "%1"</source>
        <translation>"%1"에 책갈피나 폴더가 없습니다</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> 외 %1개</translation>
    </message>
    <message>
        <source>"%1" names %2 bookmarks or folders: %3; give one of these paths</source>
        <translation>"%1"은(는) 책갈피 또는 폴더 %2개를 가리킵니다: %3. 이 경로 중 하나를 지정하십시오</translation>
    </message>
    <message>
        <source>"%1" is a folder, not a bookmark</source>
        <translation>"%1"은(는) 책갈피가 아니라 폴더입니다</translation>
    </message>
    <message>
        <source>the bookmark "%1" has no address</source>
        <translation>책갈피 "%1"에 주소가 없습니다</translation>
    </message>
    <message>
        <source>option %1 needs a value</source>
        <translation>옵션 %1에는 값이 필요합니다</translation>
    </message>
    <message>
        <source>--get takes new or all</source>
        <translation>--get에는 new 또는 all을 지정합니다</translation>
    </message>
    <message>
        <source>--types takes a comma-separated list such as ZIP,JPG,-GIF</source>
        <translation>--types에는 ZIP,JPG,-GIF처럼 쉼표로 구분한 목록을 지정합니다</translation>
    </message>
    <message>
        <source>--on-timeout takes retry, skip or abort</source>
        <translation>--on-timeout에는 retry, skip, abort 중 하나를 지정합니다</translation>
    </message>
    <message>
        <source>--timeout takes a number of seconds from 1 to 86400</source>
        <translation>--timeout에는 1에서 86400 사이의 초 수를 지정합니다</translation>
    </message>
    <message>
        <source>--parallel takes a number of downloads from 1 to 64</source>
        <translation>--parallel에는 1에서 64 사이의 다운로드 수를 지정합니다</translation>
    </message>
    <message>
        <source>--wait takes a number of seconds from 0 to 600</source>
        <translation>--wait에는 0에서 600 사이의 초 수를 지정합니다</translation>
    </message>
    <message>
        <source>--format takes tsv or json</source>
        <translation>--format에는 tsv 또는 json을 지정합니다</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>알 수 없는 옵션 %1</translation>
    </message>
    <message>
        <source>a command is missing</source>
        <translation>명령이 없습니다</translation>
    </message>
    <message>
        <source>bookmarks takes no ADDRESS</source>
        <translation>bookmarks에는 ADDRESS를 지정할 수 없습니다</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation>알 수 없는 명령 %1</translation>
    </message>
    <message>
        <source>the ADDRESS is missing</source>
        <translation>ADDRESS가 없습니다</translation>
    </message>
    <message>
        <source>only one ADDRESS is taken</source>
        <translation>ADDRESS는 하나만 지정할 수 있습니다</translation>
    </message>
    <message>
        <source>--all belongs to get</source>
        <translation>--all은 get에만 쓸 수 있습니다</translation>
    </message>
    <message>
        <source>--get belongs to follow</source>
        <translation>--get은 follow에만 쓸 수 있습니다</translation>
    </message>
    <message>
        <source>--select belongs to get and follow</source>
        <translation>--select는 get과 follow에만 쓸 수 있습니다</translation>
    </message>
    <message>
        <source>warning: --insecure: certificates are not checked in this run; anyone between you and the server can read and change what you fetch</source>
        <translation>경고: --insecure: 이번 실행에서는 인증서를 검사하지 않습니다. 사용자와 서버 사이의 누구든 가져오는 내용을 읽고 바꿀 수 있습니다</translation>
    </message>
    <message>
        <source>the stored login was refused; trying the one of --user</source>
        <translation>저장된 로그인 정보가 거부되었습니다. --user의 정보로 시도합니다</translation>
    </message>
    <message>
        <source>page %1: %2</source>
        <translation>페이지 %1: %2</translation>
    </message>
    <message>
        <source>not tried: the downloads stopped before it</source>
        <translation>시도하지 않음: 그 전에 다운로드가 중지되었습니다</translation>
    </message>
    <message>
        <source>Try 'brivv-cli --help' for more information.</source>
        <translation>자세한 정보는 'brivv-cli --help'를 실행하십시오.</translation>
    </message>
    <message>
        <source>%1 (using defaults)</source>
        <translation>%1 (기본값 사용)</translation>
    </message>
    <message>
        <source>the save-to directory "%1" does not exist</source>
        <translation>저장 디렉터리 "%1"이(가) 없습니다</translation>
    </message>
    <message>
        <source>the credentials were not saved: %1</source>
        <translation>자격 증명을 저장하지 못했습니다: %1</translation>
    </message>
    <message>
        <source>login asked by %1, realm %2: not answered; the credentials of the command line are for %3 only</source>
        <translation>%1의 로그인 요청(영역 %2): 응답하지 않았습니다. 명령줄의 자격 증명은 %3 전용입니다</translation>
    </message>
    <message>
        <source>Login for host %1, realm %2
Username: </source>
        <translation>호스트 %1, 영역 %2 로그인
사용자 이름: </translation>
    </message>
    <message>
        <source>Password for %1@%2: </source>
        <translation>%1@%2의 암호: </translation>
    </message>
    <message>
        <source>Brivv! has timeout waiting for the server to respond.</source>
        <translation>Brivv!가 서버의 응답을 기다리다 시간이 초과되었습니다.</translation>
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
        <translation>사용법: brivv-cli COMMAND [options] ADDRESS
        brivv-cli retry [options] FILE
        brivv-cli bookmarks [--format json]
웹 페이지의 링크와 파일을 나열하거나, 그 파일을 다운로드하거나, 그 링크를 따라갑니다.

명령:
  list     페이지를 가져와 파일 목록을 출력한 다음 링크 목록을 출력합니다
  text     페이지를 가져와 페이지 텍스트를 출력합니다
  get      페이지를 가져와 새 파일(선택한 형식의 파일 중 아직 저장 디렉터리에
           없는 파일)을 다운로드합니다
  follow   페이지를 가져와 같은 호스트의 페이지 링크를 한 페이지씩 따라간 다음,
           모은 목록을 출력하거나 --get으로 모은 파일을 다운로드합니다
  retry    보고서(--report)에서 done 또는 present로 끝나지 않은 파일을 그 실행의 옵션으로
           해당 저장 디렉터리에 다시 다운로드한 다음, 새 결과를 FILE에 기록합니다
           (--user, --password-file, --config-dir, -q만 받습니다)
  bookmarks  Brivv 창의 책갈피를 출력합니다($XDG_DATA_HOME/brivv/Bookmark.txt)
  --help, --version

옵션(이번 실행에만 적용되며, 여기서 지정한 것은 저장되지 않습니다):
  -d, --save-to DIR        저장 디렉터리(기본값: Brivv가 마지막으로 사용한 디렉터리,
                           없으면 다운로드 디렉터리)
      --all                get: 선택한 형식의 모든 파일을 이미 있는 것까지 다운로드합니다.
                           --overwrite가 없으면 기존 파일은 유지되고 새 파일은
                           번호가 붙은 이름("a-0001.zip")을 받습니다
      --select TEXT        get: 이름, 주소 또는 설명에 TEXT가 들어 있는 파일만
                           다운로드합니다(대소문자 무시). follow: 일치하는 링크만
                           따라갑니다
      --get new|all        follow: 그 다음 모은 파일(새 파일 또는 전체)을 다운로드합니다
      --types LIST         쉼표로 구분한 파일 형식. 앞에 "-"가 붙은 형식은 선택하지 않은
                           형식입니다: ZIP,JPG,-GIF(기본값: Brivv의 파일 형식)
      --overwrite          다운로드가 같은 이름의 로컬 파일을 바꿀 수 있습니다
      --accumulate         같은 사이트의 새 페이지를 표시할 때 목록을 유지합니다
      --show-tags          페이지 텍스트에 태그도 표시합니다
      --no-linked-images   링크 안의 이미지를 대상으로 삼지 않습니다
      --selected-types-only  선택하지 않은 형식의 파일을 파일 목록에서 뺍니다
      --user NAME          로그인 요청에 이 사용자 이름으로 응답합니다. 암호는
                           --password-file FILE, 없으면 $BRIVV_PASSWORD, 없으면 입력을
                           받습니다. ADDRESS의 스킴, 호스트, 포트가 요청한 로그인에만
                           응답합니다
      --password-file FILE 첫 줄이 암호인 파일
      --on-timeout retry|skip|abort   서버가 응답하지 않을 때의 처리(기본값 skip)
      --timeout SECONDS    --on-timeout을 적용하기까지 응답이 없는 시간(초)
                           (기본값 20)
      --parallel N         최대 N개의 파일을 다운로드하거나, follow에서 최대 N개의 페이지를
                           동시에 가져옵니다. 1에서 64(기본값: "동시 다운로드 수" 설정,
                           바꾸지 않았으면 1). HTTP/2를 지원하는 서버에는 한 연결의
                           스트림으로, 그 밖의 서버에는 최대 8개의 연결로 보냅니다
      --ca-certificate FILE  시스템 인증서 대신 FILE(PEM)의 인증서를 신뢰합니다
                           (기본값: "CACertificateFile" 설정, 없으면 $SSL_CERT_FILE)
      --ca-directory DIR   시스템 인증서 대신 DIR의 해시 이름 인증서를 신뢰합니다
                           (기본값: 해당 설정, 없으면 $SSL_CERT_DIR)
      --insecure           이번 실행에서 모든 인증서를 받아들입니다(경고가 표시됨)
      --wait SECONDS       한 호스트에 대한 두 요청 사이의 대기 시간, 0에서 600(기본값 0)
      --cookies FILE       FILE의 쿠키를 각각 해당하는 곳에 보냅니다. FILE은 브라우저의
                           내보내기 부가 기능이 기록하는 Netscape cookies.txt입니다(기본값:
                           "쿠키 파일" 설정, 설정하지 않았으면 없음). 쿠키가 아닌 줄은 그 줄
                           번호를 알리는 경고와 함께 건너뜁니다. 서버가 설정한 쿠키는 실행
                           동안 유지됩니다
      --save-cookies FILE  끝날 때 이번 실행의 모든 쿠키를 FILE에 기록합니다(같은 형식, 모드
                           0600, FILE 전체를 바꿈). --cookies 없이도 쓸 수 있습니다
      --limit-rate RATE    모든 다운로드를 합쳐 초당 최대 RATE 바이트를 받습니다: 500,
                           200k(k = 1024), 1.5M(M = 1024 k). 0이면 제한 없음(기본값:
                           "속도 제한" 설정, 설정하지 않았으면 없음)
      --config-dir DIR     설정 디렉터리(기본값 $XDG_CONFIG_HOME/brivv)
      --format tsv|json    목록 형식(기본값 tsv). bookmarks: json 또는
                           들여쓴 목록(tsv)
      --keep-partial       실패했거나 취소되었거나(Ctrl+C) 시간 초과 후 건너뛴 다운로드는
                           받은 부분을 NAME.part로 남겨 나중에 get으로 이어받을 수 있습니다
                           (기본값: 실패한 다운로드의 부분은 삭제. Ctrl+C와 건너뛰기는
                           터미널에서 물어보며, 터미널이 없으면 삭제)
      --no-resume          get: 이전 실행에서 NAME.part를 남긴 파일을 첫 바이트부터 다시
                           다운로드하여 NAME.part를 바꿉니다(기본값: 나머지만 요청하고,
                           서버가 같은 파일의 나머지를 정확히 보내면 덧붙입니다. 그렇지
                           않으면 자동으로 처음부터 다시 시작합니다)
      --report FILE        get, follow: 실행이 끝날 때(취소, Ctrl+C, 신호로 중지된 때에도)
                           실행 보고서를 FILE에 기록합니다: 명령, 그 옵션, 페이지, 그리고 각
                           파일의 결과(done, present, failed, skipped, cancelled, not tried),
                           이유, HTTP 상태를 JSON으로 기록합니다(아래의 보고서 참조)
  -q, --quiet              진행 상황을 표시하지 않습니다

출력: list와 follow는 항목마다 한 줄을 출력합니다:
  file TAB new|present|unchecked TAB name TAB description TAB address
  link TAB - TAB name TAB description TAB address
(백슬래시는 \\, TAB은 \t, 줄 바꿈은 \n, 캐리지 리턴은 \r, 0x00에서 0x1F까지의
그 밖의 바이트는 \xHH, ESC는 \x1b로 씁니다).
get과 follow --get은 다운로드한 모든 파일의 전체 로컬 경로를 출력합니다. 다운로드는
NAME.part로 기록되고 코드 200으로 완전히 도착했을 때에만 제 이름을 가지므로, 제 이름의
파일은 항상 완전합니다(--overwrite를 주어도 이전 파일은 그때에만 바뀝니다).
로그인에 입력한 자격 증명은 다음 실행을 위해 암호화되어 보관됩니다.

책갈피: bookmarks는 노드마다 한 줄을 출력하며, 단계마다 공백 두 칸씩 들여씁니다.
폴더는 이름과 "/", 책갈피는 #N(폴더 안에서의 위치), TAB, 주소로 출력하며 위와 같이
이스케이프합니다. --format json은 {"bookmarks": [...]}를 출력하며, 폴더는
{"type": "folder", "name": ..., "children": [...]}, 책갈피는
{"type": "bookmark", "address": ...}입니다. 올바른 UTF-8의 일부가 아닌 바이트는 그 값의
문자를 나타내므로(Latin-1: 바이트 0xE9는 U+00E9가 됨) 출력은 항상 올바른 UTF-8입니다.
ADDRESS를 지정하는 곳이면 어디서나 @PATH로 책갈피의 주소를 나타낼 수 있습니다:
  brivv-cli list @Bookmarks/News/#2
  brivv-cli get @Bookmarks/News/http://example.org/today.html
PATH는 최상위 폴더에서 아래로 내려가며 각 부분을 "/"로 구분합니다. 각 부분은 폴더 이름,
책갈피 주소, 또는 그 단계의 N번째 노드인 #N입니다(#N은 항상 위치이며 이름이 아닙니다).
이름은 바이트 단위로 비교하며 "/"를 포함할 수 있습니다. 둘 이상의 노드에 해당하는 경로는
거부되며 각 노드의 #N 경로를 보여 줍니다. 파일의 잘못된 줄은 표준 오류로 보고하고, 그 앞의
노드를 사용합니다. brivv-cli는 책갈피 파일에 쓰지 않습니다.

보고서: JSON 개체 {"version": 1, "command": "get" 또는 "follow", "options": [주어진
그대로의 실행 옵션], "save_to": 저장 디렉터리의 절대 경로, "cancelled": true 또는 false,
"pages": [{"address", "outcome", "reason", "status"}], "entries": [{"name", "address",
"local_path", "bytes", "outcome", "reason", "status"}], "totals": {"entries", "done",
"present", "failed", "skipped", "cancelled", "not tried", "bytes"}}. "status"는 마지막
응답의 HTTP 상태(0: 응답 없음), "bytes"는 완료된 파일의 크기 또는 도착한 만큼의 크기입니다.
형식을 바꾸는 이후 버전의 Brivv는 "version"을 바꿉니다.

종료 상태: 0 완료, 1 완료했으나 쿠키를 저장할 수 없음(--save-cookies), 2 잘못된 사용법,
3 페이지 또는 따라간 페이지를 가져올 수 없거나, 시간이 초과되었거나, 두 번째 요청에서
리디렉션되었거나, 200 이외의 코드로 끝남(표준 오류에 표시), 4 다운로드가 실패했거나 시간이
초과되었거나 건너뜀(파일과 이유를 표준 오류에 표시), 5 취소됨(Ctrl+C), 6 책갈피 파일이
없거나 읽을 수 없음, 7 @PATH에 책갈피가 없음, 8 @PATH가 둘 이상의 노드에 해당함, 9 @PATH가
폴더이거나 주소가 없는 책갈피임, 10 bookmarks가 잘못된 줄 앞의 노드를 출력함, 11 retry의
보고서 FILE이 없거나 읽을 수 없거나 보고서가 아님(이유는 표준 오류에 표시), 또는 --report나
retry의 보고서를 기록할 수 없음.
종료 상태가 6에서 9 사이이거나 보고서를 읽을 수 없으면 아무것도 가져오지 않습니다.

예: 디렉터리 목록의 ZIP 파일을 ~/zips에 다운로드하기:
  brivv-cli get --types ZIP -d ~/zips http://example.org/files/
</translation>
    </message>
    <message>
        <source>retry takes the options of its report; %1 cannot be given to it</source>
        <translation>retry는 보고서의 옵션을 사용합니다. %1은(는) 지정할 수 없습니다</translation>
    </message>
    <message>
        <source>retry saves into the folder its report names, and rewrites that report</source>
        <translation>retry는 보고서에 적힌 폴더에 저장하고 그 보고서를 다시 씁니다</translation>
    </message>
    <message>
        <source>the report FILE is missing</source>
        <translation>보고서 FILE이 없습니다</translation>
    </message>
    <message>
        <source>only one report FILE is taken</source>
        <translation>보고서 FILE은 하나만 지정할 수 있습니다</translation>
    </message>
    <message>
        <source>--report belongs to get and follow</source>
        <translation>--report는 get과 follow에만 쓸 수 있습니다</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) not downloaded:</source>
        <translation>
            <numerusform>다운로드하지 않은 파일 %n개:</numerusform>
        </translation>
    </message>
    <message>
        <source>the cookies cannot be saved as "%1": it is a folder</source>
        <translation>쿠키를 "%1"(으)로 저장할 수 없습니다: 폴더입니다</translation>
    </message>
    <message>
        <source>the cookies cannot be saved as "%1": its folder does not exist</source>
        <translation>쿠키를 "%1"(으)로 저장할 수 없습니다: 해당 폴더가 없습니다</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>그런 파일이 없습니다</translation>
    </message>
    <message>
        <source>not a report brivv-cli can retry</source>
        <translation>brivv-cli가 다시 시도할 수 있는 보고서가 아닙니다</translation>
    </message>
    <message>
        <source>its options hold more than the options of a run</source>
        <translation>옵션에 실행 옵션 이외의 것이 들어 있습니다</translation>
    </message>
    <message>
        <source>the report could not be written</source>
        <translation>보고서를 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>nothing to retry: every file of the report is done or present</source>
        <translation>다시 시도할 것이 없습니다: 보고서의 모든 파일이 완료되었거나 이미 있습니다</translation>
    </message>
</context>
<context>
    <name>brivv::TAboutBox</name>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>버전 %1</translation>
    </message>
    <message>
        <source>Free software from the Brivv! makers.</source>
        <translation>Brivv! 제작자의 자유 소프트웨어입니다.</translation>
    </message>
    <message>
        <source>Written by:</source>
        <translation>만든 사람:</translation>
    </message>
    <message>
        <source>The Brivv! Team</source>
        <translation>Brivv! 팀</translation>
    </message>
    <message>
        <source>Pictures by:</source>
        <translation>그림:</translation>
    </message>
    <message>
        <source>Tested by:</source>
        <translation>테스트:</translation>
    </message>
    <message>
        <source>The help is in English.</source>
        <translation>도움말은 영어로 되어 있습니다.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>brivv::TAuthenticateDlg</name>
    <message>
        <source>Login</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Enter Username and Password for:</source>
        <translation>다음에 대한 사용자 이름과 암호를 입력하십시오:</translation>
    </message>
    <message>
        <source>&amp;Username:</source>
        <translation>사용자 이름(&amp;U):</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>암호(&amp;P):</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>취소(&amp;C)</translation>
    </message>
    <message>
        <source>Realm: %1</source>
        <translation>영역: %1</translation>
    </message>
    <message>
        <source>Host: %1</source>
        <translation>호스트: %1</translation>
    </message>
</context>
<context>
    <name>brivv::TBookmarksDlg</name>
    <message>
        <source>Bookmarks</source>
        <translation>책갈피</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>새 폴더(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>삭제(&amp;D)</translation>
    </message>
    <message>
        <source>Go!</source>
        <translation>이동</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Delete: "%1"?</source>
        <translation>"%1"을(를) 삭제하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>brivv::TDesktopNotifier</name>
    <message>
        <source>Show Brivv!</source>
        <translation>Brivv! 표시</translation>
    </message>
</context>
<context>
    <name>brivv::TEntryListModel</name>
    <message>
        <source>Downloading now</source>
        <translation>다운로드 중</translation>
    </message>
    <message>
        <source>New, partly downloaded</source>
        <translation>새 파일, 일부 다운로드됨</translation>
    </message>
    <message>
        <source>New</source>
        <translation>새 파일</translation>
    </message>
    <message>
        <source>Type not checked</source>
        <translation>선택하지 않은 형식</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>있음</translation>
    </message>
    <message>
        <source>Partly downloaded: %1.part is kept, a download continues it</source>
        <translation>일부 다운로드됨: %1.part가 보관되어 있어 다운로드하면 이어서 받습니다</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>링크</translation>
    </message>
    <message>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>설명</translation>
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
        <translation>도움말 색인 "%1"을(를) 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>Brivv! Help</source>
        <translation>Brivv! 도움말</translation>
    </message>
    <message>
        <source>%1 Brivv looks for its help pages in share/brivv/help beside the folder of the program.</source>
        <translation>%1 Brivv는 프로그램 폴더 옆의 share/brivv/help에서 도움말 페이지를 찾습니다.</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>뒤로(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>앞으로(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>목차(&amp;C)</translation>
    </message>
    <message>
        <source>Type a word to look for</source>
        <translation>찾을 단어 입력</translation>
    </message>
    <message>
        <source>&amp;Type a word or a part of one:</source>
        <translation>단어 또는 단어의 일부 입력(&amp;T):</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>색인(&amp;I)</translation>
    </message>
</context>
<context>
    <name>brivv::THistoryDlg</name>
    <message>
        <source>History</source>
        <translation>기록</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>brivv::TMainForm</name>
    <message>
        <source>&amp;Back</source>
        <translation>뒤로(&amp;B)</translation>
    </message>
    <message>
        <source>Go Back to the Previous URL</source>
        <translation>이전 URL로 돌아가기</translation>
    </message>
    <message>
        <source>Fo&amp;ward</source>
        <translation>앞으로(&amp;W)</translation>
    </message>
    <message>
        <source>Go Foward to the Next URL</source>
        <translation>다음 URL로 이동</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>새 파일(&amp;N)</translation>
    </message>
    <message>
        <source>Get New Files</source>
        <translation>새 파일 받기</translation>
    </message>
    <message>
        <source>&amp;Selected</source>
        <translation>선택(&amp;S)</translation>
    </message>
    <message>
        <source>Get Selected Files</source>
        <translation>선택한 파일 받기</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>모두(&amp;A)</translation>
    </message>
    <message>
        <source>Get All Files</source>
        <translation>모든 파일 받기</translation>
    </message>
    <message>
        <source>&amp;Deselect</source>
        <translation>선택 해제(&amp;D)</translation>
    </message>
    <message>
        <source>Deselect All Files</source>
        <translation>모든 파일 선택 해제</translation>
    </message>
    <message>
        <source>Selec&amp;ted</source>
        <translation>선택(&amp;T)</translation>
    </message>
    <message>
        <source>Follow All Selected Links</source>
        <translation>선택한 링크 모두 따라가기</translation>
    </message>
    <message>
        <source>All</source>
        <translation>모두</translation>
    </message>
    <message>
        <source>Follow All Local Links</source>
        <translation>모든 로컬 링크 따라가기</translation>
    </message>
    <message>
        <source>Sa&amp;ve To</source>
        <translation>저장 위치(&amp;V)</translation>
    </message>
    <message>
        <source>Save To Location</source>
        <translation>저장 위치</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>옵션(&amp;O)</translation>
    </message>
    <message>
        <source>Edit Options</source>
        <translation>옵션 편집</translation>
    </message>
    <message>
        <source>&amp;Location (URL):</source>
        <translation>위치 (URL)(&amp;L):</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Go! to URL</source>
        <translation>URL로 이동</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Clear URLs</source>
        <translation>URL 지우기</translation>
    </message>
    <message>
        <source>HTML Text Only:</source>
        <translation>HTML 텍스트만:</translation>
    </message>
    <message>
        <source>Save To Location:</source>
        <translation>저장 위치:</translation>
    </message>
    <message>
        <source>Links:</source>
        <translation>링크:</translation>
    </message>
    <message>
        <source>Files:</source>
        <translation>파일:</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>파일(&amp;F)</translation>
    </message>
    <message>
        <source>New Brivv!</source>
        <comment>File menu</comment>
        <translation>새 Brivv!</translation>
    </message>
    <message>
        <source>Open Web &amp;Browser...</source>
        <comment>File menu</comment>
        <translation>웹 브라우저 열기(&amp;B)...</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <comment>File menu</comment>
        <translation>새로 고침(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <comment>File menu</comment>
        <translation>옵션(&amp;O)...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <comment>File menu</comment>
        <translation>끝내기(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>편집(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <comment>Edit menu</comment>
        <translation>복사(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <comment>Edit menu</comment>
        <translation>붙여넣기(&amp;P)</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <comment>Edit menu</comment>
        <translation>모두 선택(&amp;A)</translation>
    </message>
    <message>
        <source>Select &amp;Links...</source>
        <comment>Edit menu</comment>
        <translation>링크 선택(&amp;L)...</translation>
    </message>
    <message>
        <source>Select &amp;Files...</source>
        <comment>Edit menu</comment>
        <translation>파일 선택(&amp;F)...</translation>
    </message>
    <message>
        <source>H&amp;istory</source>
        <translation>기록(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Foward</source>
        <comment>History menu</comment>
        <translation>앞으로(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <comment>History menu</comment>
        <translation>뒤로(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <comment>History menu</comment>
        <translation>지우기(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;More...</source>
        <comment>History menu</comment>
        <translation>더 보기(&amp;M)...</translation>
    </message>
    <message>
        <source>Boo&amp;kmarks</source>
        <translation>책갈피(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <comment>Bookmarks menu</comment>
        <translation>추가(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <comment>Bookmarks menu</comment>
        <translation>편집(&amp;E)...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <comment>Help menu</comment>
        <translation>목차(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Keyword Search</source>
        <comment>Help menu</comment>
        <translation>키워드 검색(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <comment>Help menu</comment>
        <translation>정보(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <comment>address box menu</comment>
        <translation>뒤로(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <comment>address box menu</comment>
        <translation>앞으로(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <comment>address box menu</comment>
        <translation>복사(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <comment>address box menu</comment>
        <translation>붙여넣기(&amp;P)</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <comment>address box menu</comment>
        <translation>모두 선택(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <comment>link list menu</comment>
        <translation>뒤로(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Foward</source>
        <comment>link list menu</comment>
        <translation>앞으로(&amp;F)</translation>
    </message>
    <message>
        <source>Follow &amp;Selected Links</source>
        <comment>link list menu</comment>
        <translation>선택한 링크 따라가기(&amp;S)</translation>
    </message>
    <message>
        <source>Follow &amp;All Links</source>
        <comment>link list menu</comment>
        <translation>모든 링크 따라가기(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Properties...</source>
        <comment>link list menu</comment>
        <translation>속성(&amp;P)...</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <comment>file list menu</comment>
        <translation>뒤로(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Foward</source>
        <comment>file list menu</comment>
        <translation>앞으로(&amp;F)</translation>
    </message>
    <message>
        <source>Get &amp;New Files</source>
        <comment>file list menu</comment>
        <translation>새 파일 받기(&amp;N)</translation>
    </message>
    <message>
        <source>Get &amp;Selected Files</source>
        <comment>file list menu</comment>
        <translation>선택한 파일 받기(&amp;S)</translation>
    </message>
    <message>
        <source>Get &amp;All Files</source>
        <comment>file list menu</comment>
        <translation>모든 파일 받기(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Deselect Files</source>
        <comment>file list menu</comment>
        <translation>파일 선택 해제(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Properties...</source>
        <comment>file list menu</comment>
        <translation>속성(&amp;P)...</translation>
    </message>
    <message>
        <source>The settings could not be saved:<byte value="xd" />%1</source>
        <translation>설정을 저장할 수 없습니다:<byte value="xd" />%1</translation>
    </message>
    <message>
        <source>No web browser could be started to open "%1".</source>
        <translation>"%1"을(를) 열 웹 브라우저를 시작할 수 없습니다.</translation>
    </message>
    <message>
        <source>Select Links</source>
        <translation>링크 선택</translation>
    </message>
    <message>
        <source>Select Files</source>
        <translation>파일 선택</translation>
    </message>
    <message>
        <source>Run Re&amp;port...</source>
        <comment>File menu</comment>
        <translation>실행 보고서(&amp;P)...</translation>
    </message>
    <message>
        <source>1 file downloaded</source>
        <translation>파일 1개 다운로드됨</translation>
    </message>
    <message>
        <source>%1 files downloaded</source>
        <translation>파일 %1개 다운로드됨</translation>
    </message>
    <message>
        <source>1 page followed</source>
        <translation>페이지 1개 따라감</translation>
    </message>
    <message>
        <source>%1 pages followed</source>
        <translation>페이지 %1개 따라감</translation>
    </message>
    <message>
        <source>, %1 failed</source>
        <translation>, %1개 실패</translation>
    </message>
    <message>
        <source>The folder "%1" the files were saved to is not there any more.</source>
        <translation>파일을 저장한 폴더 "%1"이(가) 더 이상 없습니다.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
</context>
<context>
    <name>brivv::TMessageBox</name>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>brivv::TOptionsDlg</name>
    <message>
        <source>Brivv Options</source>
        <translation>Brivv 옵션</translation>
    </message>
    <message>
        <source>&amp;File Type Extensions:</source>
        <translation>파일 형식 확장자(&amp;F):</translation>
    </message>
    <message>
        <source>&amp;Extension:</source>
        <translation>확장자(&amp;E):</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>새로 만들기(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>제거(&amp;R)</translation>
    </message>
    <message>
        <source>File Options</source>
        <translation>파일 옵션</translation>
    </message>
    <message>
        <source>&amp;Overwrite Files of Same Name</source>
        <translation>같은 이름의 파일 덮어쓰기(&amp;O)</translation>
    </message>
    <message>
        <source>HTML Text Box</source>
        <translation>HTML 텍스트 상자</translation>
    </message>
    <message>
        <source>Show &amp;Tags</source>
        <translation>태그 표시(&amp;T)</translation>
    </message>
    <message>
        <source>Show Header &amp;Info</source>
        <translation>헤더 정보 표시(&amp;I)</translation>
    </message>
    <message>
        <source>File/Link Boxes</source>
        <translation>파일/링크 상자</translation>
    </message>
    <message>
        <source>Show Selected &amp;File Types Only</source>
        <translation>선택한 형식의 파일만 표시(&amp;F)</translation>
    </message>
    <message>
        <source>Show &amp;Linked Images</source>
        <translation>링크된 이미지 표시(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Accumulate Links and Files</source>
        <translation>링크와 파일 누적(&amp;A)</translation>
    </message>
    <message>
        <source>Brivv Actions</source>
        <translation>Brivv 동작</translation>
    </message>
    <message>
        <source>&amp;Minimize Window When Brivving</source>
        <translation>Brivv 실행 중 창 최소화(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Restore Window When Done</source>
        <translation>완료 시 창 복원(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Bark When Done</source>
        <translation>완료 시 짖기(&amp;B)</translation>
    </message>
    <message>
        <source>Play &amp;Sound When Done:</source>
        <translation>완료 시 소리 재생(&amp;S):</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>찾아보기...</translation>
    </message>
    <message>
        <source>&amp;Downloads at once:</source>
        <translation>동시 다운로드 수(&amp;D):</translation>
    </message>
    <message>
        <source>the system's certificates</source>
        <translation>시스템 인증서</translation>
    </message>
    <message>
        <source>&amp;Certificates (CA file):</source>
        <translation>인증서 (CA 파일)(&amp;C):</translation>
    </message>
    <message>
        <source>File Types</source>
        <translation>파일 형식</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>표시</translation>
    </message>
    <message>
        <source>Brivv!</source>
        <translation>Brivv!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>Certificates (CA file)</source>
        <translation>인증서 (CA 파일)</translation>
    </message>
    <message>
        <source>Certificates (*.pem *.crt *.cer);;All files (*)</source>
        <translation>인증서 (*.pem *.crt *.cer);;모든 파일 (*)</translation>
    </message>
    <message>
        <source>Sounds (*.wav *.WAV)</source>
        <translation>소리 (*.wav *.WAV)</translation>
    </message>
    <message>
        <source>Sound file not found.</source>
        <translation>소리 파일을 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>Sound file cannot be read.</source>
        <translation>소리 파일을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>The settings could not be saved:<byte value="xd" />%1</source>
        <translation>설정을 저장할 수 없습니다:<byte value="xd" />%1</translation>
    </message>
    <message>
        <source>&amp;Notify When Done While Minimized</source>
        <translation>최소화 중 완료 시 알림(&amp;N)</translation>
    </message>
    <message>
        <source>no cookies</source>
        <translation>쿠키 없음</translation>
    </message>
    <message>
        <source>Cookies &amp;file:</source>
        <translation>쿠키 파일(&amp;F):</translation>
    </message>
    <message>
        <source>no limit</source>
        <translation>제한 없음</translation>
    </message>
    <message>
        <source>&amp;Limit rate:</source>
        <translation>속도 제한(&amp;L):</translation>
    </message>
    <message>
        <source>bytes per second (such as 200k or 1.5M)</source>
        <translation>초당 바이트(예: 200k, 1.5M)</translation>
    </message>
    <message>
        <source>Cookies file</source>
        <translation>쿠키 파일</translation>
    </message>
    <message>
        <source>Cookies (*.txt);;All files (*)</source>
        <translation>쿠키 (*.txt);;모든 파일 (*)</translation>
    </message>
</context>
<context>
    <name>brivv::TRunReportDlg</name>
    <message>
        <source>done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>present</source>
        <translation>있음</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>실패</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>건너뜀</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>취소됨</translation>
    </message>
    <message>
        <source>not tried</source>
        <translation>시도하지 않음</translation>
    </message>
    <message>
        <source>Run Report</source>
        <translation>실행 보고서</translation>
    </message>
    <message>
        <source>Files: %1 done, %2 present, %3 not downloaded</source>
        <translation>파일: 완료 %1, 있음 %2, 다운로드 안 됨 %3</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>결과</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>이유</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>주소</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>복사(&amp;C)</translation>
    </message>
    <message>
        <source>Retry &amp;Failed</source>
        <translation>실패한 항목 다시 시도(&amp;F)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>brivv::TSaveToPanes</name>
    <message>
        <source>Progress:</source>
        <translation>진행률:</translation>
    </message>
    <message>
        <source>(Done)</source>
        <translation>(완료)</translation>
    </message>
    <message>
        <source>&amp;Create Directory</source>
        <comment>file pane menu</comment>
        <translation>디렉터리 만들기(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Move To...</source>
        <comment>file pane menu</comment>
        <translation>이동(&amp;M)...</translation>
    </message>
    <message>
        <source>&amp;Copy To...</source>
        <comment>file pane menu</comment>
        <translation>복사(&amp;C)...</translation>
    </message>
    <message>
        <source>&amp;Delete...</source>
        <comment>file pane menu</comment>
        <translation>삭제(&amp;D)...</translation>
    </message>
    <message>
        <source>&amp;Properties...</source>
        <comment>file pane menu</comment>
        <translation>속성(&amp;P)...</translation>
    </message>
    <message>
        <source>&amp;Create Directory...</source>
        <comment>directory pane menu</comment>
        <translation>디렉터리 만들기(&amp;C)...</translation>
    </message>
    <message>
        <source>&amp;Delete Directory...</source>
        <comment>directory pane menu</comment>
        <translation>디렉터리 삭제(&amp;D)...</translation>
    </message>
    <message>
        <source>&amp;Properties...</source>
        <comment>directory pane menu</comment>
        <translation>속성(&amp;P)...</translation>
    </message>
    <message>
        <source>Unable to delete directory.<byte value="xd" />No Directory Selected.</source>
        <translation>디렉터리를 삭제할 수 없습니다.<byte value="xd" />선택한 디렉터리가 없습니다.</translation>
    </message>
    <message>
        <source>Unable to delete directory.<byte value="xd" />"%1" holds your home directory.</source>
        <translation>디렉터리를 삭제할 수 없습니다.<byte value="xd" />"%1"에 홈 디렉터리가 들어 있습니다.</translation>
    </message>
    <message>
        <source>Move the Directory "%1" to the Trash?</source>
        <translation>디렉터리 "%1"을(를) 휴지통으로 옮기시겠습니까?</translation>
    </message>
    <message>
        <source>Unable to delete directory "%1"</source>
        <translation>디렉터리 "%1"을(를) 삭제할 수 없습니다</translation>
    </message>
    <message>
        <source>No Files Selected.</source>
        <translation>선택한 파일이 없습니다.</translation>
    </message>
    <message numerus="yes">
        <source>Move the Selected Files (%n) to the Trash?</source>
        <translation>
            <numerusform>선택한 파일 %n개를 휴지통으로 옮기시겠습니까?</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to move to the Trash:<byte value="xd" />%1</source>
        <translation>휴지통으로 옮길 수 없습니다:<byte value="xd" />%1</translation>
    </message>
    <message numerus="yes">
        <source>Move Selected Files (%n)?</source>
        <translation>
            <numerusform>선택한 파일 %n개를 이동하시겠습니까?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copy Selected Files (%n)?</source>
        <translation>
            <numerusform>선택한 파일 %n개를 복사하시겠습니까?</numerusform>
        </translation>
    </message>
    <message>
        <source>Select "Move To" Location</source>
        <translation>이동할 위치 선택</translation>
    </message>
    <message>
        <source>Select "Copy To" Location</source>
        <translation>복사할 위치 선택</translation>
    </message>
    <message>
        <source>Can't Move to the Source Directory</source>
        <translation>원본 디렉터리로는 이동할 수 없습니다</translation>
    </message>
    <message>
        <source>Can't Copy to the Source Directory</source>
        <translation>원본 디렉터리로는 복사할 수 없습니다</translation>
    </message>
    <message>
        <source>The file "%1" exists in "%2".<byte value="xd" />Replace it?</source>
        <translation>"%2"에 "%1" 파일이 이미 있습니다.<byte value="xd" />바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>Unable to move:<byte value="xd" />%1</source>
        <translation>이동할 수 없습니다:<byte value="xd" />%1</translation>
    </message>
    <message>
        <source>Unable to copy:<byte value="xd" />%1</source>
        <translation>복사할 수 없습니다:<byte value="xd" />%1</translation>
    </message>
</context>
<context>
    <name>brivv::TSearchDlg</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>Text to &amp;Find:</source>
        <translation>찾을 텍스트(&amp;F):</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>검색 대상:</translation>
    </message>
    <message>
        <source>F&amp;ile List</source>
        <translation>파일 목록(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Description</source>
        <translation>설명(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;URL List</source>
        <translation>URL 목록(&amp;U)</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>옵션:</translation>
    </message>
    <message>
        <source>Unselect &amp;All Before Search</source>
        <translation>검색 전 모두 선택 해제(&amp;A)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>L&amp;ink List</source>
        <translation>링크 목록(&amp;L)</translation>
    </message>
</context>
<context>
    <name>brivv::TSelectDirDlg</name>
    <message>
        <source>New Directory</source>
        <translation>새 디렉터리</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>디렉터리 이름</translation>
    </message>
    <message>
        <source>Unable to create Directory: %1</source>
        <translation>디렉터리를 만들 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>디렉터리 선택</translation>
    </message>
    <message>
        <source>&amp;Drive:</source>
        <translation>드라이브(&amp;D):</translation>
    </message>
    <message>
        <source>D&amp;irectories:</source>
        <translation>디렉터리(&amp;I):</translation>
    </message>
    <message>
        <source>&amp;Files:</source>
        <translation>파일(&amp;F):</translation>
    </message>
    <message>
        <source>&amp;New Directory</source>
        <translation>새 디렉터리(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>확인(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>취소(&amp;C)</translation>
    </message>
</context>
<context>
    <name>brivv::TSplashFm</name>
    <message>
        <source>Creating Main Form...</source>
        <translation>기본 창 만드는 중...</translation>
    </message>
    <message>
        <source>Reading Setup File...</source>
        <translation>설정 파일 읽는 중...</translation>
    </message>
    <message>
        <source>Loading Brivv...</source>
        <translation>Brivv 불러오는 중...</translation>
    </message>
    <message>
        <source>Done!  Let's Go Brivv!</source>
        <translation>완료!  Brivv 시작!</translation>
    </message>
    <message>
        <source>Creating About Form...</source>
        <translation>정보 창 만드는 중...</translation>
    </message>
</context>
<context>
    <name>brivv::TTimeoutDlg</name>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Brivv! has timeout waiting for the server to respond.</source>
        <translation>Brivv!가 서버의 응답을 기다리다 시간이 초과되었습니다.</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>다시 시도(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Skip</source>
        <translation>건너뛰기(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation>중단(&amp;A)</translation>
    </message>
    <message numerus="yes">
        <source>&amp;Skip (%n secs)</source>
        <translation>
            <numerusform>건너뛰기(&amp;S) (%n초)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>brivv::setup::Installer</name>
    <message>
        <source>not a usable absolute path: %1</source>
        <translation>사용할 수 있는 절대 경로가 아닙니다: %1</translation>
    </message>
    <message>
        <source>%1 exists and is not a link; left as it is</source>
        <translation>%1이(가) 있지만 링크가 아닙니다. 그대로 둡니다</translation>
    </message>
    <message>
        <source>the installation archive holds an unsafe link: %1</source>
        <translation>설치 아카이브에 안전하지 않은 링크가 있습니다: %1</translation>
    </message>
    <message>
        <source>%1 exists and was not installed by this setup program; choose another destination or remove it</source>
        <translation>%1이(가) 있지만 이 설치 프로그램이 설치한 것이 아닙니다. 다른 대상을 선택하거나 제거하십시오</translation>
    </message>
    <message>
        <source>Brivv! needs shared libraries that this system lacks: %1.</source>
        <translation>Brivv!에는 이 시스템에 없는 공유 라이브러리가 필요합니다: %1.</translation>
    </message>
    <message>
        <source>Install them with:
    sudo apt install %1
then run the setup program again.</source>
        <translation>다음 명령으로 설치하십시오:
    sudo apt install %1
그런 다음 설치 프로그램을 다시 실행하십시오.</translation>
    </message>
    <message>
        <source>No package is known for %1.</source>
        <translation>%1에 해당하는 패키지를 알 수 없습니다.</translation>
    </message>
    <message>
        <source>The group "Libraries" brings %1: include it on the components page.</source>
        <translation>"라이브러리" 그룹이 %1을(를) 제공합니다: 구성 요소 페이지에서 포함하십시오.</translation>
    </message>
    <message>
        <source>Nothing was installed.</source>
        <translation>아무것도 설치하지 않았습니다.</translation>
    </message>
    <message>
        <source>no installation of Brivv! was found in %1</source>
        <translation>%1에서 Brivv! 설치를 찾지 못했습니다</translation>
    </message>
</context>
<context>
    <name>brivv::setup::TForm1</name>
    <message>
        <source>Installation aborted by the user</source>
        <translation>사용자가 설치를 중단했습니다</translation>
    </message>
    <message>
        <source>Brivv! Install</source>
        <translation>Brivv! 설치</translation>
    </message>
    <message>
        <source>Brivv! harvests the files of web pages.</source>
        <translation>Brivv!는 웹 페이지의 파일을 모읍니다.</translation>
    </message>
</context>
<context>
    <name>brivv::setup::TSetupWizard</name>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <source>Brivv! Install</source>
        <translation>Brivv! 설치</translation>
    </message>
    <message>
        <source>Setup complete</source>
        <translation>설치 완료</translation>
    </message>
    <message>
        <source>The software has been properly installed. You may start the software by clicking on the icon.</source>
        <translation>소프트웨어가 올바르게 설치되었습니다. 아이콘을 클릭하면 소프트웨어를 시작할 수 있습니다.</translation>
    </message>
    <message>
        <source>Setup incomplete</source>
        <translation>설치 미완료</translation>
    </message>
    <message>
        <source>This software has not been properly installed and will not work correctly if you try to use it.</source>
        <translation>이 소프트웨어는 올바르게 설치되지 않아 사용하려 해도 제대로 작동하지 않습니다.</translation>
    </message>
    <message>
        <source>&lt; Previous</source>
        <translation>&lt; 이전</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation>다음 &gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>환영합니다</translation>
    </message>
    <message>
        <source>This program will install the software on your computer.</source>
        <translation>이 프로그램은 컴퓨터에 소프트웨어를 설치합니다.</translation>
    </message>
    <message>
        <source>It is strongly recommended that you exit all Windows programs before running this setup. If you need to close any programs, click Cancel to quit the setup and then close the programs.</source>
        <translation>이 설치 프로그램을 실행하기 전에 실행 중인 모든 프로그램을 끝내는 것을 강력히 권장합니다. 프로그램을 닫아야 하면 "취소"를 클릭하여 설치를 끝낸 다음 프로그램을 닫으십시오.</translation>
    </message>
    <message>
        <source>Click Next to continue with the installation.</source>
        <translation>설치를 계속하려면 "다음"을 클릭하십시오.</translation>
    </message>
    <message>
        <source>Select components to install</source>
        <translation>설치할 구성 요소 선택</translation>
    </message>
    <message>
        <source>Select the components you want to install, clear the components you do not want to install. Double click on a group to see all of its subgroups.</source>
        <translation>설치할 구성 요소를 선택하고, 설치하지 않을 구성 요소는 선택을 해제하십시오. 그룹을 두 번 클릭하면 모든 하위 그룹을 볼 수 있습니다.</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>그룹</translation>
    </message>
    <message>
        <source>Include</source>
        <translation>포함</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>기본</translation>
    </message>
    <message>
        <source>The program, the terminal program, the help pages and the uninstaller. Always installed.</source>
        <translation>프로그램, 터미널 프로그램, 도움말 페이지, 제거 프로그램. 항상 설치됩니다.</translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>라이브러리</translation>
    </message>
    <message>
        <source>Destination Directory</source>
        <translation>대상 디렉터리</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>찾아보기(&amp;B)...</translation>
    </message>
    <message>
        <source>Copying installation files</source>
        <translation>설치 파일 복사 중</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>처리 중</translation>
    </message>
    <message>
        <source>File progress</source>
        <translation>파일 진행률</translation>
    </message>
    <message>
        <source>Total progress</source>
        <translation>전체 진행률</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>마침</translation>
    </message>
    <message>
        <source>The shared libraries of the HTTP component (libcurl, libsodium and what they need) that this system lacks, installed in the destination's lib folder: %1 of %2.</source>
        <translation>이 시스템에 없는 HTTP 구성 요소의 공유 라이브러리(libcurl, libsodium 및 이들이 필요로 하는 것)로, 대상의 lib 폴더에 설치됩니다: %2개 중 %1개.</translation>
    </message>
    <message>
        <source>Space required: %1    Space available: %2</source>
        <translation>필요한 공간: %1    사용 가능한 공간: %2</translation>
    </message>
    <message>
        <source>Installed in %1.</source>
        <translation>%1에 설치했습니다.</translation>
    </message>
</context>
</TS>