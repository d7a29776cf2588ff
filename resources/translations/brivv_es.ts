<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>CliOptions</name>
    <message>
        <source>--save-cookies takes a file name</source>
        <translation>--save-cookies requiere un nombre de archivo</translation>
    </message>
    <message>
        <source>--limit-rate takes bytes per second, such as 500, 200k or 1.5M</source>
        <translation>--limit-rate requiere bytes por segundo, como 500, 200k o 1.5M</translation>
    </message>
</context>
<context>
    <name>HumanSize</name>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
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
        <translation>texto tras el final del documento</translation>
    </message>
    <message>
        <source>line %1, column %2: </source>
        <translation>línea %1, columna %2: </translation>
    </message>
    <message>
        <source>not a JSON value</source>
        <translation>no es un valor JSON</translation>
    </message>
    <message>
        <source>too many values</source>
        <translation>demasiados valores</translation>
    </message>
    <message>
        <source>the document ends too early</source>
        <translation>el documento termina demasiado pronto</translation>
    </message>
    <message>
        <source>a number without digits after its point</source>
        <translation>un número sin dígitos tras su punto</translation>
    </message>
    <message>
        <source>a number without digits in its exponent</source>
        <translation>un número sin dígitos en su exponente</translation>
    </message>
    <message>
        <source>a number too long</source>
        <translation>un número demasiado largo</translation>
    </message>
    <message>
        <source>a \u escape without four hexadecimal digits</source>
        <translation>un escape \u sin cuatro dígitos hexadecimales</translation>
    </message>
    <message>
        <source>a string without its closing quote</source>
        <translation>una cadena sin su comilla de cierre</translation>
    </message>
    <message>
        <source>a string too long</source>
        <translation>una cadena demasiado larga</translation>
    </message>
    <message>
        <source>a control character inside a string</source>
        <translation>un carácter de control dentro de una cadena</translation>
    </message>
    <message>
        <source>a string that is not valid UTF-8</source>
        <translation>una cadena que no es UTF-8 válido</translation>
    </message>
    <message>
        <source>a lone low surrogate</source>
        <translation>un sustituto bajo aislado</translation>
    </message>
    <message>
        <source>a lone high surrogate</source>
        <translation>un sustituto alto aislado</translation>
    </message>
    <message>
        <source>an unknown escape inside a string</source>
        <translation>un escape desconocido dentro de una cadena</translation>
    </message>
    <message>
        <source>arrays and objects nested too deep</source>
        <translation>matrices y objetos anidados demasiado profundamente</translation>
    </message>
    <message>
        <source>an array without its closing bracket</source>
        <translation>una matriz sin su corchete de cierre</translation>
    </message>
    <message>
        <source>an array item not followed by a comma or a closing bracket</source>
        <translation>un elemento de matriz no seguido de una coma ni de un corchete de cierre</translation>
    </message>
    <message>
        <source>a member without a name</source>
        <translation>un miembro sin nombre</translation>
    </message>
    <message>
        <source>a member name not followed by a colon</source>
        <translation>un nombre de miembro no seguido de dos puntos</translation>
    </message>
    <message>
        <source>an object without its closing brace</source>
        <translation>un objeto sin su llave de cierre</translation>
    </message>
    <message>
        <source>a member not followed by a comma or a closing brace</source>
        <translation>un miembro no seguido de una coma ni de una llave de cierre</translation>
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
        <translation>falta "%1"</translation>
    </message>
    <message>
        <source>"%1" is not a string</source>
        <translation>"%1" no es una cadena</translation>
    </message>
    <message>
        <source>"%1" is not a whole number from %2 to %3</source>
        <translation>"%1" no es un número entero de %2 a %3</translation>
    </message>
    <message>
        <source>"outcome" "%1" is not one of the outcomes</source>
        <translation>"outcome" "%1" no es ninguno de los resultados</translation>
    </message>
    <message>
        <source>not a JSON document (%1)</source>
        <translation>no es un documento JSON (%1)</translation>
    </message>
    <message>
        <source>not a report: the document is not an object</source>
        <translation>no es un informe: el documento no es un objeto</translation>
    </message>
    <message>
        <source>a report of version %1; this program reads %2</source>
        <translation>un informe de la versión %1; este programa lee la %2</translation>
    </message>
    <message>
        <source>"command" "%1" is neither get nor follow</source>
        <translation>"command" "%1" no es get ni follow</translation>
    </message>
    <message>
        <source>"%1" is not a list</source>
        <translation>"%1" no es una lista</translation>
    </message>
    <message>
        <source>"options" holds something that is not a string</source>
        <translation>"options" contiene algo que no es una cadena</translation>
    </message>
    <message>
        <source>"save_to" is not an absolute path</source>
        <translation>"save_to" no es una ruta absoluta</translation>
    </message>
    <message>
        <source>"cancelled" is not true or false</source>
        <translation>"cancelled" no es true ni false</translation>
    </message>
    <message>
        <source>page %1: </source>
        <translation>página %1: </translation>
    </message>
    <message>
        <source>not an object</source>
        <translation>no es un objeto</translation>
    </message>
    <message>
        <source>entry %1: </source>
        <translation>entrada %1: </translation>
    </message>
    <message>
        <source>"%1" is not an http, https or ftp address</source>
        <translation>"%1" no es una dirección http, https o ftp</translation>
    </message>
    <message>
        <source>the local path "%1" is not a file in the save-to folder "%2"</source>
        <translation>la ruta local "%1" no es un archivo de la carpeta de destino "%2"</translation>
    </message>
</context>
<context>
    <name>TAtomicFile</name>
    <message>
        <source>%1 "%2": %3</source>
        <translation>%1 "%2": %3</translation>
    </message>
    <message>
        <source>cannot create a directory with an empty name</source>
        <translation>no se puede crear un directorio con un nombre vacío</translation>
    </message>
    <message>
        <source>"%1" exists and is not a directory</source>
        <translation>"%1" existe y no es un directorio</translation>
    </message>
    <message>
        <source>cannot create the directory</source>
        <translation>no se puede crear el directorio</translation>
    </message>
    <message>
        <source>cannot open</source>
        <translation>no se puede abrir</translation>
    </message>
    <message>
        <source>cannot examine</source>
        <translation>no se puede examinar</translation>
    </message>
    <message>
        <source>"%1" is not a regular file</source>
        <translation>"%1" no es un archivo normal</translation>
    </message>
    <message>
        <source>"%1" is larger than %2 MiB</source>
        <translation>"%1" ocupa más de %2 MiB</translation>
    </message>
    <message>
        <source>cannot read</source>
        <translation>no se puede leer</translation>
    </message>
    <message>
        <source>cannot create a temporary file in</source>
        <translation>no se puede crear un archivo temporal en</translation>
    </message>
    <message>
        <source>cannot write</source>
        <translation>no se puede escribir</translation>
    </message>
    <message>
        <source>cannot flush</source>
        <translation>no se puede volcar</translation>
    </message>
    <message>
        <source>cannot close</source>
        <translation>no se puede cerrar</translation>
    </message>
    <message>
        <source>cannot replace</source>
        <translation>no se puede reemplazar</translation>
    </message>
    <message>
        <source>cannot open the directory</source>
        <translation>no se puede abrir el directorio</translation>
    </message>
    <message>
        <source>another program has kept "%1" locked for %2 seconds</source>
        <translation>otro programa ha mantenido bloqueado "%1" durante %2 segundos</translation>
    </message>
</context>
<context>
    <name>TBookmarkFile</name>
    <message>
        <source>Invalid level (%1) for item "%2"</source>
        <translation>Nivel no válido (%1) para el elemento "%2"</translation>
    </message>
    <message>
        <source>The bookmark file could not be read; it is left as it is:<byte value="xd" />%1</source>
        <translation>No se pudo leer el archivo de marcadores; se deja como está:<byte value="xd" />%1</translation>
    </message>
    <message>
        <source>The bookmark file "%1" could not be read at start and was left as it is; this run's bookmark changes are not saved.</source>
        <translation>No se pudo leer el archivo de marcadores "%1" al inicio y se dejó como estaba; los cambios de marcadores de esta sesión no se guardan.</translation>
    </message>
</context>
<context>
    <name>TBrivvController</name>
    <message>
        <source>(Done)</source>
        <translation>(Hecho)</translation>
    </message>
    <message>
        <source>Processing HTML...</source>
        <translation>Procesando HTML...</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Hecho.</translation>
    </message>
    <message>
        <source>Following Link...</source>
        <translation>Siguiendo enlace...</translation>
    </message>
    <message>
        <source>Error.</source>
        <translation>Error.</translation>
    </message>
    <message>
        <source>Brivv Cancelled.</source>
        <translation>Brivv cancelado.</translation>
    </message>
    <message>
        <source>(Cancelled)</source>
        <translation>(Cancelado)</translation>
    </message>
    <message>
        <source>Canceled.</source>
        <translation>Cancelado.</translation>
    </message>
    <message>
        <source>The following Error has occured:<byte value="xd" /><byte value="xd" />"%1"<byte value="xd" /><byte value="xd" />File(s) may be missing or damaged.<byte value="xd" />Correct problem and press "Selected" to Resume.</source>
        <translation>Se ha producido el siguiente error:<byte value="xd" /><byte value="xd" />"%1"<byte value="xd" /><byte value="xd" />Puede que falten archivos o estén dañados.<byte value="xd" />Corrija el problema y pulse "Selección" para reanudar.</translation>
    </message>
    <message>
        <source>Clear History?</source>
        <translation>¿Borrar el historial?</translation>
    </message>
    <message>
        <source>Clear All URLs?</source>
        <translation>¿Borrar todas las URL?</translation>
    </message>
    <message>
        <source>Deselected Files?</source>
        <translation>¿Deseleccionar los archivos?</translation>
    </message>
    <message>
        <source>%1 (resumed at %2)</source>
        <translation>%1 (reanudado en %2)</translation>
    </message>
    <message>
        <source>Remove Partial File: "%1"?</source>
        <translation>¿Eliminar el archivo parcial "%1"?</translation>
    </message>
    <message>
        <source>Bytes: %1</source>
        <translation>Bytes: %1</translation>
    </message>
    <message>
        <source>Bytes: %1/%2</source>
        <translation>Bytes: %1/%2</translation>
    </message>
    <message>
        <source>Beginning Transfer...</source>
        <translation>Iniciando la transferencia...</translation>
    </message>
    <message>
        <source>Receiving Header...</source>
        <translation>Recibiendo la cabecera...</translation>
    </message>
    <message>
        <source>Receiving Data...</source>
        <translation>Recibiendo datos...</translation>
    </message>
    <message>
        <source>The page %1 is larger than %2 MiB and was not read</source>
        <translation>La página %1 ocupa más de %2 MiB y no se leyó</translation>
    </message>
    <message>
        <source>The redirects of this file did not end after %1 tries</source>
        <translation>Las redirecciones de este archivo no terminaron tras %1 intentos</translation>
    </message>
    <message>
        <source>Reading File...</source>
        <translation>Leyendo el archivo...</translation>
    </message>
    <message numerus="yes">
        <source>Waiting %n s (server busy)...</source>
        <translation>
            <numerusform>Esperando %n s (servidor ocupado)...</numerusform>
            <numerusform>Esperando %n s (servidor ocupado)...</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TBrivvIni</name>
    <message>
        <source>settings not read, defaults used: %1</source>
        <translation>ajustes no leídos, se usan los predeterminados: %1</translation>
    </message>
    <message>
        <source>stored passwords not read: %1</source>
        <translation>contraseñas guardadas no leídas: %1</translation>
    </message>
    <message>
        <source>settings not saved: %1</source>
        <translation>ajustes no guardados: %1</translation>
    </message>
    <message>
        <source>settings not saved, the existing file is kept: %1</source>
        <translation>ajustes no guardados, se conserva el archivo existente: %1</translation>
    </message>
    <message>
        <source>settings not saved, the existing file is kept: "%1" was changed by another program and is no settings file (line %2)</source>
        <translation>ajustes no guardados, se conserva el archivo existente: otro programa cambió "%1" y no es un archivo de ajustes (línea %2)</translation>
    </message>
    <message>
        <source>settings saved, but without the realm passwords: %1</source>
        <translation>ajustes guardados, pero sin las contraseñas de los dominios: %1</translation>
    </message>
</context>
<context>
    <name>TFileOps</name>
    <message>
        <source>%1: not a plain file</source>
        <translation>%1: no es un archivo normal</translation>
    </message>
    <message>
        <source>%1: file exists</source>
        <translation>%1: el archivo existe</translation>
    </message>
</context>
<context>
    <name>THttp</name>
    <message>
        <source>A request is still in progress.</source>
        <translation>Todavía hay una petición en curso.</translation>
    </message>
    <message>
        <source>libcurl is not usable.</source>
        <translation>libcurl no se puede usar.</translation>
    </message>
    <message>
        <source>No output file was given.</source>
        <translation>No se indicó ningún archivo de salida.</translation>
    </message>
    <message>
        <source>Cannot create "%1": %2</source>
        <translation>No se puede crear "%1": %2</translation>
    </message>
    <message>
        <source>Cannot continue "%1": %2</source>
        <translation>No se puede continuar "%1": %2</translation>
    </message>
    <message>
        <source>The transfer could not be started.</source>
        <translation>No se pudo iniciar la transferencia.</translation>
    </message>
    <message>
        <source>The server sent more than %1 KB of reply headers.</source>
        <translation>El servidor envió más de %1 KB de cabeceras de respuesta.</translation>
    </message>
    <message>
        <source>Cannot write the output file: %1</source>
        <translation>No se puede escribir el archivo de salida: %1</translation>
    </message>
    <message>
        <source>Cannot write "%1": %2</source>
        <translation>No se puede escribir "%1": %2</translation>
    </message>
</context>
<context>
    <name>TListsModel</name>
    <message>
        <source>Files (Total: %1, Selected: %2, New: %3):</source>
        <translation>Archivos (total: %1, seleccionados: %2, nuevos: %3):</translation>
    </message>
    <message>
        <source>Links (Total: %1, Selected: %2):</source>
        <translation>Enlaces (total: %1, seleccionados: %2):</translation>
    </message>
</context>
<context>
    <name>TPasswordProtect</name>
    <message>
        <source>%1 "%2": %3</source>
        <translation>%1 "%2": %3</translation>
    </message>
    <message>
        <source>cannot open the password key</source>
        <translation>no se puede abrir la clave de contraseñas</translation>
    </message>
    <message>
        <source>cannot examine the password key</source>
        <translation>no se puede examinar la clave de contraseñas</translation>
    </message>
    <message>
        <source>the password key "%1" is not a regular file</source>
        <translation>la clave de contraseñas "%1" no es un archivo normal</translation>
    </message>
    <message>
        <source>the password key "%1" belongs to another user</source>
        <translation>la clave de contraseñas "%1" pertenece a otro usuario</translation>
    </message>
    <message>
        <source>the password key "%1" is open to other users (mode %2, must be 0600)</source>
        <translation>la clave de contraseñas "%1" está abierta a otros usuarios (modo %2, debe ser 0600)</translation>
    </message>
    <message>
        <source>the password key "%1" has the wrong size</source>
        <translation>la clave de contraseñas "%1" tiene un tamaño incorrecto</translation>
    </message>
    <message>
        <source>cannot read the password key "%1"</source>
        <translation>no se puede leer la clave de contraseñas "%1"</translation>
    </message>
    <message>
        <source>cannot create the password key</source>
        <translation>no se puede crear la clave de contraseñas</translation>
    </message>
    <message>
        <source>cannot write the password key</source>
        <translation>no se puede escribir la clave de contraseñas</translation>
    </message>
    <message>
        <source>the encryption library cannot be initialised</source>
        <translation>no se puede inicializar la biblioteca de cifrado</translation>
    </message>
    <message>
        <source>there is no password key "%1"</source>
        <translation>no existe la clave de contraseñas "%1"</translation>
    </message>
    <message>
        <source>the password key "%1" vanished</source>
        <translation>la clave de contraseñas "%1" ha desaparecido</translation>
    </message>
    <message>
        <source>no password key is available</source>
        <translation>no hay ninguna clave de contraseñas disponible</translation>
    </message>
</context>
<context>
    <name>Uninstall</name>
    <message>
        <source>Brivv! was removed from %1.</source>
        <translation>Brivv! se eliminó de %1.</translation>
    </message>
    <message numerus="yes">
        <source>The newest installation of Brivv! in %1 was undone. %n more installation(s) there remain and keep Brivv! installed; uninstall again to remove them.</source>
        <translation>
            <numerusform>Se deshizo la instalación más reciente de Brivv! en %1. Queda %n instalación más allí, que mantiene Brivv! instalado; desinstale de nuevo para eliminarla.</numerusform>
            <numerusform>Se deshizo la instalación más reciente de Brivv! en %1. Quedan %n instalaciones más allí, que mantienen Brivv! instalado; desinstale de nuevo para eliminarlas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Uninstall Brivv!</source>
        <translation>Desinstalar Brivv!</translation>
    </message>
    <message numerus="yes">
        <source>Brivv! was installed %n times in %1. Undo the newest installation?</source>
        <translation>
            <numerusform>Brivv! se instaló %n vez en %1. ¿Deshacer la instalación más reciente?</numerusform>
            <numerusform>Brivv! se instaló %n veces en %1. ¿Deshacer la instalación más reciente?</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove Brivv! and all of its components from %1?</source>
        <translation>¿Eliminar Brivv! y todos sus componentes de %1?</translation>
    </message>
</context>
<context>
    <name>brivv-cli</name>
    <message>
        <source>the bookmark file could not be read: %1</source>
        <translation>no se pudo leer el archivo de marcadores: %1</translation>
    </message>
    <message>
        <source>there is no bookmark file "%1"</source>
        <translation>no existe el archivo de marcadores "%1"</translation>
    </message>
    <message>
        <source>%1: %2; only the lines before it were read</source>
        <translation>%1: %2; solo se leyeron las líneas anteriores</translation>
    </message>
    <message>
        <source>no bookmark or folder at "%1"</source>
        <translation>no hay ningún marcador ni carpeta en "%1"</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> y %1 más</translation>
    </message>
    <message>
        <source>"%1" names %2 bookmarks or folders: %3; give one of these paths</source>
        <translation>"%1" designa %2 marcadores o carpetas: %3; indique una de estas rutas</translation>
    </message>
    <message>
        <source>"%1" is a folder, not a bookmark</source>
        <translation>"%1" es una carpeta, no un marcador</translation>
    </message>
    <message>
        <source>the bookmark "%1" has no address</source>
        <translation>el marcador "%1" no tiene dirección</translation>
    </message>
    <message>
        <source>option %1 needs a value</source>
        <translation>la opción %1 necesita un valor</translation>
    </message>
    <message>
        <source>--get takes new or all</source>
        <translation>--get admite new o all</translation>
    </message>
    <message>
        <source>--types takes a comma-separated list such as ZIP,JPG,-GIF</source>
        <translation>--types admite una lista separada por comas, como ZIP,JPG,-GIF</translation>
    </message>
    <message>
        <source>--on-timeout takes retry, skip or abort</source>
        <translation>--on-timeout admite retry, skip o abort</translation>
    </message>
    <message>
        <source>--timeout takes a number of seconds from 1 to 86400</source>
        <translation>--timeout admite un número de segundos de 1 a 86400</translation>
    </message>
    <message>
        <source>--parallel takes a number of downloads from 1 to 64</source>
        <translation>--parallel admite un número de descargas de 1 a 64</translation>
    </message>
    <message>
        <source>--wait takes a number of seconds from 0 to 600</source>
        <translation>--wait admite un número de segundos de 0 a 600</translation>
    </message>
    <message>
        <source>--format takes tsv or json</source>
        <translation>--format admite tsv o json</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opción desconocida %1</translation>
    </message>
    <message>
        <source>a command is missing</source>
        <translation>falta un comando</translation>
    </message>
    <message>
        <source>bookmarks takes no ADDRESS</source>
        <translation>bookmarks no admite DIRECCIÓN</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation>comando desconocido %1</translation>
    </message>
    <message>
        <source>the ADDRESS is missing</source>
        <translation>falta la DIRECCIÓN</translation>
    </message>
    <message>
        <source>only one ADDRESS is taken</source>
        <translation>solo se admite una DIRECCIÓN</translation>
    </message>
    <message>
        <source>--all belongs to get</source>
        <translation>--all corresponde a get</translation>
    </message>
    <message>
        <source>--get belongs to follow</source>
        <translation>--get corresponde a follow</translation>
    </message>
    <message>
        <source>--select belongs to get and follow</source>
        <translation>--select corresponde a get y follow</translation>
    </message>
    <message>
        <source>warning: --insecure: certificates are not checked in this run; anyone between you and the server can read and change what you fetch</source>
        <translation>advertencia: --insecure: en esta ejecución no se comprueban los certificados; cualquiera que esté entre usted y el servidor puede leer y cambiar lo que obtenga</translation>
    </message>
    <message>
        <source>the stored login was refused; trying the one of --user</source>
        <translation>se rechazó el inicio de sesión guardado; se prueba el de --user</translation>
    </message>
    <message>
        <source>page %1: %2</source>
        <translation>página %1: %2</translation>
    </message>
    <message>
        <source>not tried: the downloads stopped before it</source>
        <translation>no se intentó: las descargas se detuvieron antes</translation>
    </message>
    <message>
        <source>Try 'brivv-cli --help' for more information.</source>
        <translation>Pruebe 'brivv-cli --help' para más información.</translation>
    </message>
    <message>
        <source>%1 (using defaults)</source>
        <translation>%1 (se usan los predeterminados)</translation>
    </message>
    <message>
        <source>the save-to directory "%1" does not exist</source>
        <translation>el directorio de destino "%1" no existe</translation>
    </message>
    <message>
        <source>the credentials were not saved: %1</source>
        <translation>no se guardaron las credenciales: %1</translation>
    </message>
    <message>
        <source>login asked by %1, realm %2: not answered; the credentials of the command line are for %3 only</source>
        <translation>inicio de sesión pedido por %1, dominio %2: sin respuesta; las credenciales de la línea de comandos son solo para %3</translation>
    </message>
    <message>
        <source>Login for host %1, realm %2
Username: </source>
        <translation>Inicio de sesión para el host %1, dominio %2
Usuario: </translation>
    </message>
    <message>
        <source>Password for %1@%2: </source>
        <translation>Contraseña para %1@%2: </translation>
    </message>
    <message>
        <source>Brivv! has timeout waiting for the server to respond.</source>
        <translation>Brivv! agotó el tiempo de espera sin respuesta del servidor.</translation>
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
        <translation>Uso: brivv-cli COMANDO [opciones] DIRECCIÓN
     brivv-cli retry [opciones] ARCHIVO
     brivv-cli bookmarks [--format json]
Muestra los enlaces y archivos de una página web, descarga sus archivos o sigue sus enlaces.

Comandos:
  list     obtiene la página; imprime su lista de archivos y luego su lista de enlaces
  text     obtiene la página; imprime su texto
  get      obtiene la página; descarga sus archivos nuevos (archivos de tipos marcados que aún
           no están en el directorio de destino)
  follow   obtiene la página; sigue los enlaces de su propio host página a página; luego
           imprime las listas reunidas, o descarga los archivos reunidos con --get
  retry    descarga de nuevo los archivos de un informe (--report) que no terminaron done
           ni present, con las opciones de su ejecución, en su directorio de destino; luego
           escribe sus nuevos resultados en ARCHIVO (solo admite --user, --password-file,
           --config-dir y -q)
  bookmarks  imprime los marcadores de la ventana de Brivv ($XDG_DATA_HOME/brivv/Bookmark.txt)
  --help, --version

Opciones (solo para esta ejecución; nada de lo que se indique aquí se guarda):
  -d, --save-to DIR        el directorio de destino (predeterminado: el último usado por
                           Brivv; si no, su directorio de descargas)
      --all                get: descarga todos los archivos de tipos marcados, también los
                           presentes; un archivo existente se conserva y el nuevo recibe un
                           nombre numerado ("a-0001.zip"), salvo si se da --overwrite
      --select TEXTO       get: descarga solo los archivos cuyo nombre, dirección o
                           descripción contiene TEXTO (sin distinguir mayúsculas); follow:
                           sigue solo los enlaces que coinciden
      --get new|all        follow: después descarga los archivos reunidos (nuevos o todos)
      --types LISTA        los tipos de archivo, separados por comas; un "-" delante deja un
                           tipo sin marcar: ZIP,JPG,-GIF (predeterminado: los tipos de Brivv)
      --overwrite          una descarga puede reemplazar un archivo local del mismo nombre
      --accumulate         conserva las listas cuando se muestra otra página del mismo sitio
      --show-tags          el texto de la página muestra también las etiquetas
      --no-linked-images   las imágenes dentro de un enlace no se toman como destinos
      --selected-types-only  los archivos de tipos sin marcar quedan fuera de la lista
      --user NOMBRE        responde a una petición de inicio de sesión con este nombre de
                           usuario; la contraseña se toma de --password-file ARCHIVO, si no
                           de $BRIVV_PASSWORD, si no se pregunta; solo responden a las
                           peticiones del esquema, el host y el puerto de DIRECCIÓN
      --password-file ARCHIVO  el archivo cuya primera línea es la contraseña
      --on-timeout retry|skip|abort   la respuesta cuando un servidor deja de responder
                           (predeterminado: skip)
      --timeout SEGUNDOS   segundos sin respuesta antes de aplicar --on-timeout
                           (predeterminado: 20)
      --parallel N         descarga hasta N archivos, u obtiene hasta N páginas de follow, a
                           la vez, de 1 a 64 (predeterminado: el ajuste "Descargas
                           simultáneas", 1 si no se cambió); a un servidor que habla HTTP/2
                           van como flujos de una sola conexión, a cualquier otro por 8
                           conexiones como mucho
      --ca-certificate ARCHIVO  confía en los certificados de ARCHIVO (PEM) en lugar de los
                           del sistema (predeterminado: el ajuste "CACertificateFile"; si no,
                           $SSL_CERT_FILE)
      --ca-directory DIR   confía en los certificados con hash de DIR en lugar de los del
                           sistema (predeterminado: el ajuste; si no, $SSL_CERT_DIR)
      --insecure           acepta cualquier certificado en esta ejecución (lo avisa una
                           advertencia)
      --wait SEGUNDOS      pausa entre dos peticiones a un mismo host, de 0 a 600
                           (predeterminado: 0)
      --cookies ARCHIVO    envía las cookies de ARCHIVO, un cookies.txt de Netscape como lo
                           escriben los complementos de exportación de los navegadores, allí
                           donde corresponden (predeterminado: el ajuste "Archivo de
                           cookies", ninguno si no se fijó); una línea que no es una cookie
                           se omite con una advertencia que indica su número. Las cookies
                           que fijan los servidores se conservan durante la ejecución
      --save-cookies ARCHIVO  al final, escribe todas las cookies de la ejecución en
                           ARCHIVO (el mismo formato, modo 0600, reemplazando ARCHIVO
                           entero); también sin --cookies
      --limit-rate VELOCIDAD  recibe como mucho VELOCIDAD bytes por segundo, todas las
                           descargas juntas: 500, 200k (k = 1024), 1.5M (M = 1024 k); 0 para
                           no limitar (predeterminado: el ajuste "Limitar velocidad",
                           ninguno si no se fijó)
      --config-dir DIR     el directorio de ajustes (predeterminado: $XDG_CONFIG_HOME/brivv)
      --format tsv|json    el formato de las listas (predeterminado: tsv); bookmarks: json o
                           la lista sangrada (tsv)
      --keep-partial       una descarga que falla, se cancela (Ctrl+C) o se omite tras un
                           tiempo de espera agotado conserva lo recibido como NOMBRE.part,
                           para que un get posterior la continúe (predeterminado: el de una
                           fallida se borra; con Ctrl+C y omisiones se pregunta en un
                           terminal, sin terminal se borra)
      --no-resume          get: un archivo cuyo NOMBRE.part conservó una ejecución anterior
                           se descarga de nuevo desde su primer byte, reemplazando NOMBRE.part
                           (predeterminado: solo se pide el resto, y se añade cuando el
                           servidor envía exactamente el resto del mismo archivo; si no,
                           vuelve a empezar por sí solo)
      --report ARCHIVO     get, follow: al final, escribe un informe de la ejecución en
                           ARCHIVO (también si se cancela, con Ctrl+C, o la detiene una
                           señal): el comando, sus opciones, las páginas y cada archivo con
                           su resultado (done, present, failed, skipped, cancelled,
                           not tried), motivo y estado HTTP, en JSON (véase Informe abajo)
  -q, --quiet              sin indicación de progreso

Salida: list y follow imprimen una línea por entrada:
  file TAB new|present|unchecked TAB nombre TAB descripción TAB dirección
  link TAB - TAB nombre TAB descripción TAB dirección
(una barra invertida se escribe \\, un TAB \t, un salto de línea \n, un retorno de carro \r,
cualquier otro byte de 0x00 a 0x1F como \xHH, como \x1b para ESC).
get y follow --get imprimen la ruta local completa de cada archivo descargado. Una descarga
se escribe como NOMBRE.part y solo toma su nombre cuando llegó entera con el código 200, así
que un archivo con su propio nombre siempre está completo (con --overwrite el archivo
anterior solo se reemplaza entonces).
Las credenciales introducidas para un inicio de sesión se guardan, cifradas, para la
siguiente ejecución.

Marcadores: bookmarks imprime una línea por nodo, sangrada dos espacios por nivel: una
carpeta como su nombre y "/", un marcador como #N (su posición en su carpeta), un TAB y su
dirección, escapada como arriba. --format json da {"bookmarks": [...]} con las carpetas como
{"type": "folder", "name": ..., "children": [...]} y los marcadores como {"type":
"bookmark", "address": ...}; un byte que no forma parte de UTF-8 válido representa el
carácter de su valor (Latin-1: el byte 0xE9 pasa a ser U+00E9), así que la salida siempre
es UTF-8 válido.
@RUTA representa la dirección de un marcador dondequiera que se pida DIRECCIÓN:
  brivv-cli list @Bookmarks/News/#2
  brivv-cli get @Bookmarks/News/http://example.org/today.html
RUTA va de una carpeta de nivel superior hacia abajo, con "/" entre las partes; una parte es
el nombre de una carpeta, la dirección de un marcador o #N, el N-ésimo nodo de ese nivel (#N
es siempre una posición, nunca un nombre). Los nombres se comparan byte a byte y pueden
contener "/": una ruta que encaja con más de un nodo se rechaza, con la ruta #N de cada uno.
Una línea errónea del archivo se indica en la salida de error estándar y se usan los nodos
anteriores a ella. brivv-cli nunca escribe el archivo de marcadores.

Informe: un objeto JSON {"version": 1, "command": "get" o "follow", "options": [las
opciones de la ejecución tal como se dieron], "save_to": el directorio de destino absoluto,
"cancelled": true o false, "pages": [{"address", "outcome", "reason", "status"}],
"entries": [{"name", "address", "local_path", "bytes", "outcome", "reason", "status"}],
"totals": {"entries", "done", "present", "failed", "skipped", "cancelled", "not tried",
"bytes"}}. "status" es el estado HTTP de la última respuesta (0: no llegó ninguna); "bytes"
es el tamaño de un archivo terminado, o lo que había llegado. Una versión posterior de Brivv
que cambie el formato cambia "version".

Estado de salida: 0 hecho; 1 hecho, pero no se pudieron guardar las cookies
(--save-cookies); 2 uso incorrecto; 3 la página, o una página seguida, no se pudo obtener,
agotó el tiempo de espera, se redirigió en su segunda petición o terminó con un código
distinto de 200 (se indica en la salida de error estándar); 4 una descarga falló, agotó el
tiempo de espera o se omitió (los archivos se indican en la salida de error estándar con el
motivo); 5 cancelado (Ctrl+C); 6 el archivo de marcadores falta o no se puede leer; 7 no hay
ningún marcador en @RUTA; 8 @RUTA encaja con más de un nodo; 9 @RUTA es una carpeta o un
marcador sin dirección; 10 bookmarks imprimió los nodos anteriores a una línea errónea;
11 el ARCHIVO de informe de retry falta, no se puede leer o no es un informe (el motivo se
indica en la salida de error estándar), o no se pudo escribir el informe de --report o de
retry.
No se obtiene nada tras un estado de salida de 6 a 9, ni tras un informe que no se puede leer.

Ejemplo: descargar los archivos ZIP de un listado de directorio en ~/zips:
  brivv-cli get --types ZIP -d ~/zips http://example.org/files/
</translation>
    </message>
    <message>
        <source>retry takes the options of its report; %1 cannot be given to it</source>
        <translation>retry toma las opciones de su informe; no se le puede dar %1</translation>
    </message>
    <message>
        <source>retry saves into the folder its report names, and rewrites that report</source>
        <translation>retry guarda en la carpeta que indica su informe y reescribe ese informe</translation>
    </message>
    <message>
        <source>the report FILE is missing</source>
        <translation>falta el ARCHIVO de informe</translation>
    </message>
    <message>
        <source>only one report FILE is taken</source>
        <translation>solo se admite un ARCHIVO de informe</translation>
    </message>
    <message>
        <source>--report belongs to get and follow</source>
        <translation>--report corresponde a get y follow</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) not downloaded:</source>
        <translation>
            <numerusform>%n archivo no descargado:</numerusform>
            <numerusform>%n archivos no descargados:</numerusform>
        </translation>
    </message>
    <message>
        <source>the cookies cannot be saved as "%1": it is a folder</source>
        <translation>las cookies no se pueden guardar como "%1": es una carpeta</translation>
    </message>
    <message>
        <source>the cookies cannot be saved as "%1": its folder does not exist</source>
        <translation>las cookies no se pueden guardar como "%1": su carpeta no existe</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>no existe el archivo</translation>
    </message>
    <message>
        <source>not a report brivv-cli can retry</source>
        <translation>no es un informe que brivv-cli pueda reintentar</translation>
    </message>
    <message>
        <source>its options hold more than the options of a run</source>
        <translation>sus opciones contienen más que las opciones de una ejecución</translation>
    </message>
    <message>
        <source>the report could not be written</source>
        <translation>no se pudo escribir el informe</translation>
    </message>
    <message>
        <source>nothing to retry: every file of the report is done or present</source>
        <translation>nada que reintentar: todos los archivos del informe están completos o ya existen</translation>
    </message>
</context>
<context>
    <name>brivv::TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Free software from the Brivv! makers.</source>
        <translation>Software libre de los creadores de Brivv!.</translation>
    </message>
    <message>
        <source>Written by:</source>
        <translation>Escrito por:</translation>
    </message>
    <message>
        <source>The Brivv! Team</source>
        <translation>El equipo de Brivv!</translation>
    </message>
    <message>
        <source>Pictures by:</source>
        <translation>Imágenes de:</translation>
    </message>
    <message>
        <source>Tested by:</source>
        <translation>Probado por:</translation>
    </message>
    <message>
        <source>The help is in English.</source>
        <translation>La ayuda está en inglés.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>brivv::TAuthenticateDlg</name>
    <message>
        <source>Login</source>
        <translation>Inicio de sesión</translation>
    </message>
    <message>
        <source>Enter Username and Password for:</source>
        <translation>Introduzca el usuario y la contraseña para:</translation>
    </message>
    <message>
        <source>&amp;Username:</source>
        <translation>&amp;Usuario:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Contraseña:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Ca&amp;ncelar</translation>
    </message>
    <message>
        <source>Realm: %1</source>
        <translation>Dominio: %1</translation>
    </message>
    <message>
        <source>Host: %1</source>
        <translation>Host: %1</translation>
    </message>
</context>
<context>
    <name>brivv::TBookmarksDlg</name>
    <message>
        <source>Bookmarks</source>
        <translation>Marcadores</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Nueva carpeta</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Go!</source>
        <translation>¡Ir!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Delete: "%1"?</source>
        <translation>¿Eliminar "%1"?</translation>
    </message>
</context>
<context>
    <name>brivv::TDesktopNotifier</name>
    <message>
        <source>Show Brivv!</source>
        <translation>Mostrar Brivv!</translation>
    </message>
</context>
<context>
    <name>brivv::TEntryListModel</name>
    <message>
        <source>Downloading now</source>
        <translation>Descargando ahora</translation>
    </message>
    <message>
        <source>New, partly downloaded</source>
        <translation>Nuevo, descargado en parte</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Type not checked</source>
        <translation>Tipo no marcado</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Presente</translation>
    </message>
    <message>
        <source>Partly downloaded: %1.part is kept, a download continues it</source>
        <translation>Descargado en parte: se conserva %1.part, una descarga lo continúa</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Enlace</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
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
        <translation>No se puede leer el índice de la ayuda "%1".</translation>
    </message>
    <message>
        <source>Brivv! Help</source>
        <translation>Ayuda de Brivv!</translation>
    </message>
    <message>
        <source>%1 Brivv looks for its help pages in share/brivv/help beside the folder of the program.</source>
        <translation>%1 Brivv busca sus páginas de ayuda en share/brivv/help, junto a la carpeta del programa.</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Atrás</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>Ade&amp;lante</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>Type a word to look for</source>
        <translation>Escriba una palabra para buscar</translation>
    </message>
    <message>
        <source>&amp;Type a word or a part of one:</source>
        <translation>&amp;Escriba una palabra o parte de ella:</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>Í&amp;ndice</translation>
    </message>
</context>
<context>
    <name>brivv::THistoryDlg</name>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>brivv::TMainForm</name>
    <message>
        <source>&amp;Back</source>
        <translation>At&amp;rás</translation>
    </message>
    <message>
        <source>Go Back to the Previous URL</source>
        <translation>Volver a la URL anterior</translation>
    </message>
    <message>
        <source>Fo&amp;ward</source>
        <translation>Ade&amp;lante</translation>
    </message>
    <message>
        <source>Go Foward to the Next URL</source>
        <translation>Avanzar a la URL siguiente</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevos</translation>
    </message>
    <message>
        <source>Get New Files</source>
        <translation>Descargar los archivos nuevos</translation>
    </message>
    <message>
        <source>&amp;Selected</source>
        <translation>&amp;Selección</translation>
    </message>
    <message>
        <source>Get Selected Files</source>
        <translation>Descargar los archivos seleccionados</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Todos</translation>
    </message>
    <message>
        <source>Get All Files</source>
        <translation>Descargar todos los archivos</translation>
    </message>
    <message>
        <source>&amp;Deselect</source>
        <translation>&amp;Deseleccionar</translation>
    </message>
    <message>
        <source>Deselect All Files</source>
        <translation>Deseleccionar todos los archivos</translation>
    </message>
    <message>
        <source>Selec&amp;ted</source>
        <translation>Sele&amp;cción</translation>
    </message>
    <message>
        <source>Follow All Selected Links</source>
        <translation>Seguir todos los enlaces seleccionados</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Follow All Local Links</source>
        <translation>Seguir todos los enlaces locales</translation>
    </message>
    <message>
        <source>Sa&amp;ve To</source>
        <translation>&amp;Guardar en</translation>
    </message>
    <message>
        <source>Save To Location</source>
        <translation>Ubicación de destino</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>Edit Options</source>
        <translation>Editar las opciones</translation>
    </message>
    <message>
        <source>&amp;Location (URL):</source>
        <translation>&amp;Ubicación (URL):</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Go! to URL</source>
        <translation>Ir a la URL</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Clear URLs</source>
        <translation>Borrar las URL</translation>
    </message>
    <message>
        <source>HTML Text Only:</source>
        <translation>Solo texto HTML:</translation>
    </message>
    <message>
        <source>Save To Location:</source>
        <translation>Ubicación de destino:</translation>
    </message>
    <message>
        <source>Links:</source>
        <translation>Enlaces:</translation>
    </message>
    <message>
        <source>Files:</source>
        <translation>Archivos:</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>New Brivv!</source>
        <comment>File menu</comment>
        <translation>Nuevo Brivv!</translation>
    </message>
    <message>
        <source>Open Web &amp;Browser...</source>
        <comment>File menu</comment>
        <translation>Abrir &amp;navegador web...</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <comment>File menu</comment>
        <translation>&amp;Actualizar</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <comment>File menu</comment>
        <translation>&amp;Opciones...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <comment>File menu</comment>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <comment>Edit menu</comment>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <comment>Edit menu</comment>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <comment>Edit menu</comment>
        <translation>Seleccionar &amp;todo</translation>
    </message>
    <message>
        <source>Select &amp;Links...</source>
        <comment>Edit menu</comment>
        <translation>Seleccionar &amp;enlaces...</translation>
    </message>
    <message>
        <source>Select &amp;Files...</source>
        <comment>Edit menu</comment>
        <translation>Seleccionar &amp;archivos...</translation>
    </message>
    <message>
        <source>H&amp;istory</source>
        <translation>&amp;Historial</translation>
    </message>
    <message>
        <source>&amp;Foward</source>
        <comment>History menu</comment>
        <translation>Ade&amp;lante</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <comment>History menu</comment>
        <translation>&amp;Atrás</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <comment>History menu</comment>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>&amp;More...</source>
        <comment>History menu</comment>
        <translation>&amp;Más...</translation>
    </message>
    <message>
        <source>Boo&amp;kmarks</source>
        <translation>&amp;Marcadores</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <comment>Bookmarks menu</comment>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <comment>Bookmarks menu</comment>
        <translation>&amp;Editar...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <comment>Help menu</comment>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>&amp;Keyword Search</source>
        <comment>Help menu</comment>
        <translation>&amp;Buscar por palabra clave</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <comment>Help menu</comment>
        <translation>&amp;Acerca de...</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <comment>address box menu</comment>
        <translation>&amp;Atrás</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <comment>address box menu</comment>
        <translation>Ade&amp;lante</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <comment>address box menu</comment>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <comment>address box menu</comment>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <comment>address box menu</comment>
        <translation>Seleccionar &amp;todo</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <comment>link list menu</comment>
        <translation>&amp;Atrás</translation>
    </message>
    <message>
        <source>&amp;Foward</source>
        <comment>link list menu</comment>
        <translation>Ade&amp;lante</translation>
    </message>
    <message>
        <source>Follow &amp;Selected Links</source>
        <comment>link list menu</comment>
        <translation>Seguir enlaces &amp;seleccionados</translation>
    </message>
    <message>
        <source>Follow &amp;All Links</source>
        <comment>link list menu</comment>
        <translation>Seguir &amp;todos los enlaces</translation>
    </message>
    <message>
        <source>&amp;Properties...</source>
        <comment>link list menu</comment>
        <translation>&amp;Propiedades...</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <comment>file list menu</comment>
        <translation>&amp;Atrás</translation>
    </message>
    <message>
        <source>&amp;Foward</source>
        <comment>file list menu</comment>
        <translation>Ade&amp;lante</translation>
    </message>
    <message>
        <source>Get &amp;New Files</source>
        <comment>file list menu</comment>
        <translation>Descargar archivos &amp;nuevos</translation>
    </message>
    <message>
        <source>Get &amp;Selected Files</source>
        <comment>file list menu</comment>
        <translation>Descargar archivos &amp;seleccionados</translation>
    </message>
    <message>
        <source>Get &amp;All Files</source>
        <comment>file list menu</comment>
        <translation>Descargar &amp;todos los archivos</translation>
    </message>
    <message>
        <source>&amp;Deselect Files</source>
        <comment>file list menu</comment>
        <translation>&amp;Deseleccionar archivos</translation>
    </message>
    <message>
        <source>&amp;Properties...</source>
        <comment>file list menu</comment>
        <translation>&amp;Propiedades...</translation>
    </message>
    <message>
        <source>The settings could not be saved:<byte value="xd" />%1</source>
        <translation>No se pudieron guardar los ajustes:<byte value="xd" />%1</translation>
    </message>
    <message>
        <source>No web browser could be started to open "%1".</source>
        <translation>No se pudo iniciar ningún navegador web para abrir "%1".</translation>
    </message>
    <message>
        <source>Select Links</source>
        <translation>Seleccionar enlaces</translation>
    </message>
    <message>
        <source>Select Files</source>
        <translation>Seleccionar archivos</translation>
    </message>
    <message>
        <source>Run Re&amp;port...</source>
        <comment>File menu</comment>
        <translation>&amp;Informe de la ejecución...</translation>
    </message>
    <message>
        <source>1 file downloaded</source>
        <translation>1 archivo descargado</translation>
    </message>
    <message>
        <source>%1 files downloaded</source>
        <translation>%1 archivos descargados</translation>
    </message>
    <message>
        <source>1 page followed</source>
        <translation>1 página seguida</translation>
    </message>
    <message>
        <source>%1 pages followed</source>
        <translation>%1 páginas seguidas</translation>
    </message>
    <message>
        <source>, %1 failed</source>
        <translation>, %1 fallidos</translation>
    </message>
    <message>
        <source>The folder "%1" the files were saved to is not there any more.</source>
        <translation>La carpeta "%1" en la que se guardaron los archivos ya no existe.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
</context>
<context>
    <name>brivv::TMessageBox</name>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
</context>
<context>
    <name>brivv::TOptionsDlg</name>
    <message>
        <source>Brivv Options</source>
        <translation>Opciones de Brivv</translation>
    </message>
    <message>
        <source>&amp;File Type Extensions:</source>
        <translation>E&amp;xtensiones de tipos de archivo:</translation>
    </message>
    <message>
        <source>&amp;Extension:</source>
        <translation>&amp;Extensión:</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nueva</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>File Options</source>
        <translation>Opciones de archivo</translation>
    </message>
    <message>
        <source>&amp;Overwrite Files of Same Name</source>
        <translation>S&amp;obrescribir archivos del mismo nombre</translation>
    </message>
    <message>
        <source>HTML Text Box</source>
        <translation>Cuadro de texto HTML</translation>
    </message>
    <message>
        <source>Show &amp;Tags</source>
        <translation>Mostrar e&amp;tiquetas</translation>
    </message>
    <message>
        <source>Show Header &amp;Info</source>
        <translation>Mostrar &amp;información de cabecera</translation>
    </message>
    <message>
        <source>File/Link Boxes</source>
        <translation>Cuadros de archivos/enlaces</translation>
    </message>
    <message>
        <source>Show Selected &amp;File Types Only</source>
        <translation>Mostrar solo los ti&amp;pos de archivo seleccionados</translation>
    </message>
    <message>
        <source>Show &amp;Linked Images</source>
        <translation>Mostrar imá&amp;genes enlazadas</translation>
    </message>
    <message>
        <source>&amp;Accumulate Links and Files</source>
        <translation>&amp;Acumular enlaces y archivos</translation>
    </message>
    <message>
        <source>Brivv Actions</source>
        <translation>Acciones de Brivv</translation>
    </message>
    <message>
        <source>&amp;Minimize Window When Brivving</source>
        <translation>&amp;Minimizar la ventana mientras trabaja</translation>
    </message>
    <message>
        <source>&amp;Restore Window When Done</source>
        <translation>&amp;Restaurar la ventana al terminar</translation>
    </message>
    <message>
        <source>&amp;Bark When Done</source>
        <translation>&amp;Ladrar al terminar</translation>
    </message>
    <message>
        <source>Play &amp;Sound When Done:</source>
        <translation>Reproducir &amp;sonido al terminar:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>&amp;Downloads at once:</source>
        <translation>&amp;Descargas simultáneas:</translation>
    </message>
    <message>
        <source>the system's certificates</source>
        <translation>los certificados del sistema</translation>
    </message>
    <message>
        <source>&amp;Certificates (CA file):</source>
        <translation>&amp;Certificados (archivo CA):</translation>
    </message>
    <message>
        <source>File Types</source>
        <translation>Tipos de archivo</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Visualización</translation>
    </message>
    <message>
        <source>Brivv!</source>
        <translation>Brivv!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Certificates (CA file)</source>
        <translation>Certificados (archivo CA)</translation>
    </message>
    <message>
        <source>Certificates (*.pem *.crt *.cer);;All files (*)</source>
        <translation>Certificados (*.pem *.crt *.cer);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Sounds (*.wav *.WAV)</source>
        <translation>Sonidos (*.wav *.WAV)</translation>
    </message>
    <message>
        <source>Sound file not found.</source>
        <translation>No se encontró el archivo de sonido.</translation>
    </message>
    <message>
        <source>Sound file cannot be read.</source>
        <translation>No se puede leer el archivo de sonido.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The settings could not be saved:<byte value="xd" />%1</source>
        <translation>No se pudieron guardar los ajustes:<byte value="xd" />%1</translation>
    </message>
    <message>
        <source>&amp;Notify When Done While Minimized</source>
        <translation>Noti&amp;ficar al terminar si está minimizada</translation>
    </message>
    <message>
        <source>no cookies</source>
        <translation>sin cookies</translation>
    </message>
    <message>
        <source>Cookies &amp;file:</source>
        <translation>Arc&amp;hivo de cookies:</translation>
    </message>
    <message>
        <source>no limit</source>
        <translation>sin límite</translation>
    </message>
    <message>
        <source>&amp;Limit rate:</source>
        <translation>Limitar &amp;velocidad:</translation>
    </message>
    <message>
        <source>bytes per second (such as 200k or 1.5M)</source>
        <translation>bytes por segundo (como 200k o 1.5M)</translation>
    </message>
    <message>
        <source>Cookies file</source>
        <translation>Archivo de cookies</translation>
    </message>
    <message>
        <source>Cookies (*.txt);;All files (*)</source>
        <translation>Cookies (*.txt);;Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>brivv::TRunReportDlg</name>
    <message>
        <source>done</source>
        <translation>hecho</translation>
    </message>
    <message>
        <source>present</source>
        <translation>presente</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>fallido</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>omitido</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>cancelado</translation>
    </message>
    <message>
        <source>not tried</source>
        <translation>no intentado</translation>
    </message>
    <message>
        <source>Run Report</source>
        <translation>Informe de la ejecución</translation>
    </message>
    <message>
        <source>Files: %1 done, %2 present, %3 not downloaded</source>
        <translation>Archivos: %1 hechos, %2 presentes, %3 no descargados</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Retry &amp;Failed</source>
        <translation>Reintentar &amp;fallidos</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>brivv::TSaveToPanes</name>
    <message>
        <source>Progress:</source>
        <translation>Progreso:</translation>
    </message>
    <message>
        <source>(Done)</source>
        <translation>(Hecho)</translation>
    </message>
    <message>
        <source>&amp;Create Directory</source>
        <comment>file pane menu</comment>
        <translation>&amp;Crear directorio</translation>
    </message>
    <message>
        <source>&amp;Move To...</source>
        <comment>file pane menu</comment>
        <translation>&amp;Mover a...</translation>
    </message>
    <message>
        <source>&amp;Copy To...</source>
        <comment>file pane menu</comment>
        <translation>&amp;Copiar a...</translation>
    </message>
    <message>
        <source>&amp;Delete...</source>
        <comment>file pane menu</comment>
        <translation>&amp;Eliminar...</translation>
    </message>
    <message>
        <source>&amp;Properties...</source>
        <comment>file pane menu</comment>
        <translation>&amp;Propiedades...</translation>
    </message>
    <message>
        <source>&amp;Create Directory...</source>
        <comment>directory pane menu</comment>
        <translation>&amp;Crear directorio...</translation>
    </message>
    <message>
        <source>&amp;Delete Directory...</source>
        <comment>directory pane menu</comment>
        <translation>&amp;Eliminar directorio...</translation>
    </message>
    <message>
        <source>&amp;Properties...</source>
        <comment>directory pane menu</comment>
        <translation>&amp;Propiedades...</translation>
    </message>
    <message>
        <source>Unable to delete directory.<byte value="xd" />No Directory Selected.</source>
        <translation>No se puede eliminar el directorio.<byte value="xd" />No hay ningún directorio seleccionado.</translation>
    </message>
    <message>
        <source>Unable to delete directory.<byte value="xd" />"%1" holds your home directory.</source>
        <translation>No se puede eliminar el directorio.<byte value="xd" />"%1" contiene su carpeta personal.</translation>
    </message>
    <message>
        <source>Move the Directory "%1" to the Trash?</source>
        <translation>¿Mover el directorio "%1" a la papelera?</translation>
    </message>
    <message>
        <source>Unable to delete directory "%1"</source>
        <translation>No se puede eliminar el directorio "%1"</translation>
    </message>
    <message>
        <source>No Files Selected.</source>
        <translation>No hay archivos seleccionados.</translation>
    </message>
    <message numerus="yes">
        <source>Move the Selected Files (%n) to the Trash?</source>
        <translation>
            <numerusform>¿Mover el archivo seleccionado (%n) a la papelera?</numerusform>
            <numerusform>¿Mover los archivos seleccionados (%n) a la papelera?</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to move to the Trash:<byte value="xd" />%1</source>
        <translation>No se puede mover a la papelera:<byte value="xd" />%1</translation>
    </message>
    <message numerus="yes">
        <source>Move Selected Files (%n)?</source>
        <translation>
            <numerusform>¿Mover el archivo seleccionado (%n)?</numerusform>
            <numerusform>¿Mover los archivos seleccionados (%n)?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copy Selected Files (%n)?</source>
        <translation>
            <numerusform>¿Copiar el archivo seleccionado (%n)?</numerusform>
            <numerusform>¿Copiar los archivos seleccionados (%n)?</numerusform>
        </translation>
    </message>
    <message>
        <source>Select "Move To" Location</source>
        <translation>Seleccione la ubicación de "Mover a"</translation>
    </message>
    <message>
        <source>Select "Copy To" Location</source>
        <translation>Seleccione la ubicación de "Copiar a"</translation>
    </message>
    <message>
        <source>Can't Move to the Source Directory</source>
        <translation>No se puede mover al directorio de origen</translation>
    </message>
    <message>
        <source>Can't Copy to the Source Directory</source>
        <translation>No se puede copiar al directorio de origen</translation>
    </message>
    <message>
        <source>The file "%1" exists in "%2".<byte value="xd" />Replace it?</source>
        <translation>El archivo "%1" ya existe en "%2".<byte value="xd" />¿Reemplazarlo?</translation>
    </message>
    <message>
        <source>Unable to move:<byte value="xd" />%1</source>
        <translation>No se puede mover:<byte value="xd" />%1</translation>
    </message>
    <message>
        <source>Unable to copy:<byte value="xd" />%1</source>
        <translation>No se puede copiar:<byte value="xd" />%1</translation>
    </message>
</context>
<context>
    <name>brivv::TSearchDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Text to &amp;Find:</source>
        <translation>Texto a &amp;buscar:</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Buscar en:</translation>
    </message>
    <message>
        <source>F&amp;ile List</source>
        <translation>Lista de &amp;archivos</translation>
    </message>
    <message>
        <source>&amp;Description</source>
        <translation>&amp;Descripción</translation>
    </message>
    <message>
        <source>&amp;URL List</source>
        <translation>Lista de &amp;URL</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>Unselect &amp;All Before Search</source>
        <translation>Deseleccionar &amp;todo antes de buscar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>L&amp;ink List</source>
        <translation>Lista de &amp;enlaces</translation>
    </message>
</context>
<context>
    <name>brivv::TSelectDirDlg</name>
    <message>
        <source>New Directory</source>
        <translation>Nuevo directorio</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Directorio</translation>
    </message>
    <message>
        <source>Unable to create Directory: %1</source>
        <translation>No se puede crear el directorio: %1</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Seleccionar directorio</translation>
    </message>
    <message>
        <source>&amp;Drive:</source>
        <translation>&amp;Unidad:</translation>
    </message>
    <message>
        <source>D&amp;irectories:</source>
        <translation>&amp;Directorios:</translation>
    </message>
    <message>
        <source>&amp;Files:</source>
        <translation>&amp;Archivos:</translation>
    </message>
    <message>
        <source>&amp;New Directory</source>
        <translation>&amp;Nuevo directorio</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>Ace&amp;ptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>brivv::TSplashFm</name>
    <message>
        <source>Creating Main Form...</source>
        <translation>Creando la ventana principal...</translation>
    </message>
    <message>
        <source>Reading Setup File...</source>
        <translation>Leyendo el archivo de configuración...</translation>
    </message>
    <message>
        <source>Loading Brivv...</source>
        <translation>Cargando Brivv...</translation>
    </message>
    <message>
        <source>Done!  Let's Go Brivv!</source>
        <translation>¡Hecho!  ¡Vamos, Brivv!</translation>
    </message>
    <message>
        <source>Creating About Form...</source>
        <translation>Creando la ventana Acerca de...</translation>
    </message>
</context>
<context>
    <name>brivv::TTimeoutDlg</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Brivv! has timeout waiting for the server to respond.</source>
        <translation>Brivv! agotó el tiempo de espera sin respuesta del servidor.</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Reintentar</translation>
    </message>
    <message>
        <source>&amp;Skip</source>
        <translation>&amp;Omitir</translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation>&amp;Abortar</translation>
    </message>
    <message numerus="yes">
        <source>&amp;Skip (%n secs)</source>
        <translation>
            <numerusform>&amp;Omitir (%n s)</numerusform>
            <numerusform>&amp;Omitir (%n s)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>brivv::setup::Installer</name>
    <message>
        <source>not a usable absolute path: %1</source>
        <translation>no es una ruta absoluta utilizable: %1</translation>
    </message>
    <message>
        <source>%1 exists and is not a link; left as it is</source>
        <translation>%1 existe y no es un enlace; se deja como está</translation>
    </message>
    <message>
        <source>the installation archive holds an unsafe link: %1</source>
        <translation>el archivo de instalación contiene un enlace inseguro: %1</translation>
    </message>
    <message>
        <source>%1 exists and was not installed by this setup program; choose another destination or remove it</source>
        <translation>%1 existe y no lo instaló este programa de instalación; elija otro destino o elimínelo</translation>
    </message>
    <message>
        <source>Brivv! needs shared libraries that this system lacks: %1.</source>
        <translation>Brivv! necesita bibliotecas compartidas que faltan en este sistema: %1.</translation>
    </message>
    <message>
        <source>Install them with:
    sudo apt install %1
then run the setup program again.</source>
        <translation>Instálelas con:
    sudo apt install %1
y luego vuelva a ejecutar el programa de instalación.</translation>
    </message>
    <message>
        <source>No package is known for %1.</source>
        <translation>No se conoce ningún paquete para %1.</translation>
    </message>
    <message>
        <source>The group "Libraries" brings %1: include it on the components page.</source>
        <translation>El grupo "Bibliotecas" aporta %1: inclúyalo en la página de componentes.</translation>
    </message>
    <message>
        <source>Nothing was installed.</source>
        <translation>No se instaló nada.</translation>
    </message>
    <message>
        <source>no installation of Brivv! was found in %1</source>
        <translation>no se encontró ninguna instalación de Brivv! en %1</translation>
    </message>
</context>
<context>
    <name>brivv::setup::TForm1</name>
    <message>
        <source>Installation aborted by the user</source>
        <translation>Instalación cancelada por el usuario</translation>
    </message>
    <message>
        <source>Brivv! Install</source>
        <translation>Instalación de Brivv!</translation>
    </message>
    <message>
        <source>Brivv! harvests the files of web pages.</source>
        <translation>Brivv! recoge los archivos de las páginas web.</translation>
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
        <translation>desconocido</translation>
    </message>
    <message>
        <source>Brivv! Install</source>
        <translation>Instalación de Brivv!</translation>
    </message>
    <message>
        <source>Setup complete</source>
        <translation>Instalación completada</translation>
    </message>
    <message>
        <source>The software has been properly installed. You may start the software by clicking on the icon.</source>
        <translation>El software se ha instalado correctamente. Puede iniciarlo haciendo clic en su icono.</translation>
    </message>
    <message>
        <source>Setup incomplete</source>
        <translation>Instalación incompleta</translation>
    </message>
    <message>
        <source>This software has not been properly installed and will not work correctly if you try to use it.</source>
        <translation>El software no se ha instalado correctamente y no funcionará bien si intenta usarlo.</translation>
    </message>
    <message>
        <source>&lt; Previous</source>
        <translation>&lt; Anterior</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation>Siguiente &gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Bienvenida</translation>
    </message>
    <message>
        <source>This program will install the software on your computer.</source>
        <translation>Este programa instalará el software en su equipo.</translation>
    </message>
    <message>
        <source>It is strongly recommended that you exit all Windows programs before running this setup. If you need to close any programs, click Cancel to quit the setup and then close the programs.</source>
        <translation>Se recomienda encarecidamente salir de todos los programas de Windows antes de ejecutar esta instalación. Si necesita cerrar algún programa, haga clic en Cancelar para salir de la instalación y luego cierre los programas.</translation>
    </message>
    <message>
        <source>Click Next to continue with the installation.</source>
        <translation>Haga clic en Siguiente para continuar con la instalación.</translation>
    </message>
    <message>
        <source>Select components to install</source>
        <translation>Seleccione los componentes que instalar</translation>
    </message>
    <message>
        <source>Select the components you want to install, clear the components you do not want to install. Double click on a group to see all of its subgroups.</source>
        <translation>Seleccione los componentes que desea instalar y desmarque los que no desea instalar. Haga doble clic en un grupo para ver todos sus subgrupos.</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Include</source>
        <translation>Incluir</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Principal</translation>
    </message>
    <message>
        <source>The program, the terminal program, the help pages and the uninstaller. Always installed.</source>
        <translation>El programa, el programa de terminal, las páginas de ayuda y el desinstalador. Se instala siempre.</translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>Bibliotecas</translation>
    </message>
    <message>
        <source>Destination Directory</source>
        <translation>Directorio de destino</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Examinar...</translation>
    </message>
    <message>
        <source>Copying installation files</source>
        <translation>Copiando los archivos de instalación</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Procesando</translation>
    </message>
    <message>
        <source>File progress</source>
        <translation>Progreso del archivo</translation>
    </message>
    <message>
        <source>Total progress</source>
        <translation>Progreso total</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Finalizar</translation>
    </message>
    <message>
        <source>The shared libraries of the HTTP component (libcurl, libsodium and what they need) that this system lacks, installed in the destination's lib folder: %1 of %2.</source>
        <translation>Las bibliotecas compartidas del componente HTTP (libcurl, libsodium y lo que necesitan) que faltan en este sistema, instaladas en la carpeta lib del destino: %1 de %2.</translation>
    </message>
    <message>
        <source>Space required: %1    Space available: %2</source>
        <translation>Espacio necesario: %1    Espacio disponible: %2</translation>
    </message>
    <message>
        <source>Installed in %1.</source>
        <translation>Instalado en %1.</translation>
    </message>
</context>
</TS>