<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>CliOptions</name>
    <message>
        <source>--save-cookies takes a file name</source>
        <translation>--save-cookies aceita um nome de arquivo</translation>
    </message>
    <message>
        <source>--limit-rate takes bytes per second, such as 500, 200k or 1.5M</source>
        <translation>--limit-rate aceita bytes por segundo, como 500, 200k ou 1.5M</translation>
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
        <translation>texto após o fim do documento</translation>
    </message>
    <message>
        <source>line %1, column %2: </source>
        <translation>linha %1, coluna %2: </translation>
    </message>
    <message>
        <source>not a JSON value</source>
        <translation>não é um valor JSON</translation>
    </message>
    <message>
        <source>too many values</source>
        <translation>valores demais</translation>
    </message>
    <message>
        <source>the document ends too early</source>
        <translation>o documento termina cedo demais</translation>
    </message>
    <message>
        <source>a number without digits after its point</source>
        <translation>um número sem dígitos após o ponto</translation>
    </message>
    <message>
        <source>a number without digits in its exponent</source>
        <translation>um número sem dígitos no expoente</translation>
    </message>
    <message>
        <source>a number too long</source>
        <translation>um número longo demais</translation>
    </message>
    <message>
        <source>a \u escape without four hexadecimal digits</source>
        <translation>um escape \u sem quatro dígitos hexadecimais</translation>
    </message>
    <message>
        <source>a string without its closing quote</source>
        <translation>uma string sem as aspas de fechamento</translation>
    </message>
    <message>
        <source>a string too long</source>
        <translation>uma string longa demais</translation>
    </message>
    <message>
        <source>a control character inside a string</source>
        <translation>um caractere de controle dentro de uma string</translation>
    </message>
    <message>
        <source>a string that is not valid UTF-8</source>
        <translation>uma string que não é UTF-8 válido</translation>
    </message>
    <message>
        <source>a lone low surrogate</source>
        <translation>um substituto baixo isolado</translation>
    </message>
    <message>
        <source>a lone high surrogate</source>
        <translation>um substituto alto isolado</translation>
    </message>
    <message>
        <source>an unknown escape inside a string</source>
        <translation>um escape desconhecido dentro de uma string</translation>
    </message>
    <message>
        <source>arrays and objects nested too deep</source>
        <translation>arrays e objetos aninhados profundamente demais</translation>
    </message>
    <message>
        <source>an array without its closing bracket</source>
        <translation>um array sem o colchete de fechamento</translation>
    </message>
    <message>
        <source>an array item not followed by a comma or a closing bracket</source>
        <translation>um item de array não seguido de vírgula nem de colchete de fechamento</translation>
    </message>
    <message>
        <source>a member without a name</source>
        <translation>um membro sem nome</translation>
    </message>
    <message>
        <source>a member name not followed by a colon</source>
        <translation>um nome de membro não seguido de dois-pontos</translation>
    </message>
    <message>
        <source>an object without its closing brace</source>
        <translation>um objeto sem a chave de fechamento</translation>
    </message>
    <message>
        <source>a member not followed by a comma or a closing brace</source>
        <translation>um membro não seguido de vírgula nem de chave de fechamento</translation>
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
        <translation>"%1" não é uma cadeia de caracteres</translation>
    </message>
    <message>
        <source>"%1" is not a whole number from %2 to %3</source>
        <translation>"%1" não é um número inteiro de %2 a %3</translation>
    </message>
    <message>
        <source>"outcome" "%1" is not one of the outcomes</source>
        <translation>"outcome" "%1" não é nenhum dos resultados</translation>
    </message>
    <message>
        <source>not a JSON document (%1)</source>
        <translation>não é um documento JSON (%1)</translation>
    </message>
    <message>
        <source>not a report: the document is not an object</source>
        <translation>não é um relatório: o documento não é um objeto</translation>
    </message>
    <message>
        <source>a report of version %1; this program reads %2</source>
        <translation>um relatório da versão %1; este programa lê a %2</translation>
    </message>
    <message>
        <source>"command" "%1" is neither get nor follow</source>
        <translation>"command" "%1" não é get nem follow</translation>
    </message>
    <message>
        <source>"%1" is not a list</source>
        <translation>"%1" não é uma lista</translation>
    </message>
    <message>
        <source>"options" holds something that is not a string</source>
        <translation>"options" contém algo que não é uma cadeia de caracteres</translation>
    </message>
    <message>
        <source>"save_to" is not an absolute path</source>
        <translation>"save_to" não é um caminho absoluto</translation>
    </message>
    <message>
        <source>"cancelled" is not true or false</source>
        <translation>"cancelled" não é true nem false</translation>
    </message>
    <message>
        <source>page %1: </source>
        <translation>página %1: </translation>
    </message>
    <message>
        <source>not an object</source>
        <translation>não é um objeto</translation>
    </message>
    <message>
        <source>entry %1: </source>
        <translation>entrada %1: </translation>
    </message>
    <message>
        <source>"%1" is not an http, https or ftp address</source>
        <translation>"%1" não é um endereço http, https ou ftp</translation>
    </message>
    <message>
        <source>the local path "%1" is not a file in the save-to folder "%2"</source>
        <translation>o caminho local "%1" não é um arquivo da pasta de destino "%2"</translation>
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
        <translation>não é possível criar um diretório com nome vazio</translation>
    </message>
    <message>
        <source>"%1" exists and is not a directory</source>
        <translation>"%1" existe e não é um diretório</translation>
    </message>
    <message>
        <source>cannot create the directory</source>
        <translation>não é possível criar o diretório</translation>
    </message>
    <message>
        <source>cannot open</source>
        <translation>não é possível abrir</translation>
    </message>
    <message>
        <source>cannot examine</source>
        <translation>não é possível examinar</translation>
    </message>
    <message>
        <source>"%1" is not a regular file</source>
        <translation>"%1" não é um arquivo comum</translation>
    </message>
    <message>
        <source>"%1" is larger than %2 MiB</source>
        <translation>"%1" tem mais de %2 MiB</translation>
    </message>
    <message>
        <source>cannot read</source>
        <translation>não é possível ler</translation>
    </message>
    <message>
        <source>cannot create a temporary file in</source>
        <translation>não é possível criar um arquivo temporário em</translation>
    </message>
    <message>
        <source>cannot write</source>
        <translation>não é possível escrever</translation>
    </message>
    <message>
        <source>cannot flush</source>
        <translation>não é possível gravar os dados pendentes de</translation>
    </message>
    <message>
        <source>cannot close</source>
        <translation>não é possível fechar</translation>
    </message>
    <message>
        <source>cannot replace</source>
        <translation>não é possível substituir</translation>
    </message>
    <message>
        <source>cannot open the directory</source>
        <translation>não é possível abrir o diretório</translation>
    </message>
    <message>
        <source>another program has kept "%1" locked for %2 seconds</source>
        <translation>outro programa manteve "%1" bloqueado durante %2 segundos</translation>
    </message>
</context>
<context>
    <name>TBookmarkFile</name>
    <message>
        <source>Invalid level (%1) for item "%2"</source>
        <translation>Nível inválido (%1) para o item "%2"</translation>
    </message>
    <message>
        <source>The bookmark file could not be read; it is left as it is:<byte value="xd" />%1</source>
        <translation>Não foi possível ler o arquivo de marcadores; ele fica como está:<byte value="xd" />%1</translation>
    </message>
    <message>
        <source>The bookmark file "%1" could not be read at start and was left as it is; this run's bookmark changes are not saved.</source>
        <translation>Não foi possível ler o arquivo de marcadores "%1" no início e ele foi deixado como estava; as alterações de marcadores desta execução não são salvas.</translation>
    </message>
</context>
<context>
    <name>TBrivvController</name>
    <message>
        <source>(Done)</source>
        <translation>(Concluído)</translation>
    </message>
    <message>
        <source>Processing HTML...</source>
        <translation>Processando HTML...</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Concluído.</translation>
    </message>
    <message>
        <source>Following Link...</source>
        <translation>Seguindo link...</translation>
    </message>
    <message>
        <source>Error.</source>
        <translation>Erro.</translation>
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
        <translation>Ocorreu o seguinte erro:<byte value="xd" /><byte value="xd" />"%1"<byte value="xd" /><byte value="xd" />Pode haver arquivos faltando ou danificados.<byte value="xd" />Corrija o problema e clique em "Selecionados" para retomar.</translation>
    </message>
    <message>
        <source>Clear History?</source>
        <translation>Limpar o histórico?</translation>
    </message>
    <message>
        <source>Clear All URLs?</source>
        <translation>Limpar todas as URLs?</translation>
    </message>
    <message>
        <source>Deselected Files?</source>
        <translation>Desmarcar os arquivos?</translation>
    </message>
    <message>
        <source>%1 (resumed at %2)</source>
        <translation>%1 (retomado em %2)</translation>
    </message>
    <message>
        <source>Remove Partial File: "%1"?</source>
        <translation>Remover o arquivo parcial "%1"?</translation>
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
        <translation>Iniciando a transferência...</translation>
    </message>
    <message>
        <source>Receiving Header...</source>
        <translation>Recebendo o cabeçalho...</translation>
    </message>
    <message>
        <source>Receiving Data...</source>
        <translation>Recebendo dados...</translation>
    </message>
    <message>
        <source>The page %1 is larger than %2 MiB and was not read</source>
        <translation>A página %1 tem mais de %2 MiB e não foi lida</translation>
    </message>
    <message>
        <source>The redirects of this file did not end after %1 tries</source>
        <translation>Os redirecionamentos deste arquivo não terminaram após %1 tentativas</translation>
    </message>
    <message>
        <source>Reading File...</source>
        <translation>Lendo o arquivo...</translation>
    </message>
    <message numerus="yes">
        <source>Waiting %n s (server busy)...</source>
        <translation>
            <numerusform>Aguardando %n s (servidor ocupado)...</numerusform>
            <numerusform>Aguardando %n s (servidor ocupado)...</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TBrivvIni</name>
    <message>
        <source>settings not read, defaults used: %1</source>
        <translation>configurações não lidas, usando os padrões: %1</translation>
    </message>
    <message>
        <source>stored passwords not read: %1</source>
        <translation>senhas armazenadas não lidas: %1</translation>
    </message>
    <message>
        <source>settings not saved: %1</source>
        <translation>configurações não salvas: %1</translation>
    </message>
    <message>
        <source>settings not saved, the existing file is kept: %1</source>
        <translation>configurações não salvas, o arquivo existente é mantido: %1</translation>
    </message>
    <message>
        <source>settings not saved, the existing file is kept: "%1" was changed by another program and is no settings file (line %2)</source>
        <translation>configurações não salvas, o arquivo existente é mantido: "%1" foi alterado por outro programa e não é um arquivo de configurações (linha %2)</translation>
    </message>
    <message>
        <source>settings saved, but without the realm passwords: %1</source>
        <translation>configurações salvas, mas sem as senhas dos domínios: %1</translation>
    </message>
</context>
<context>
    <name>TFileOps</name>
    <message>
        <source>%1: not a plain file</source>
        <translation>%1: não é um arquivo comum</translation>
    </message>
    <message>
        <source>%1: file exists</source>
        <translation>%1: o arquivo existe</translation>
    </message>
</context>
<context>
    <name>THttp</name>
    <message>
        <source>A request is still in progress.</source>
        <translation>Um pedido ainda está em curso.</translation>
    </message>
    <message>
        <source>libcurl is not usable.</source>
        <translation>A libcurl não pode ser usada.</translation>
    </message>
    <message>
        <source>No output file was given.</source>
        <translation>Nenhum arquivo de saída foi indicado.</translation>
    </message>
    <message>
        <source>Cannot create "%1": %2</source>
        <translation>Não é possível criar "%1": %2</translation>
    </message>
    <message>
        <source>Cannot continue "%1": %2</source>
        <translation>Não é possível continuar "%1": %2</translation>
    </message>
    <message>
        <source>The transfer could not be started.</source>
        <translation>Não foi possível iniciar a transferência.</translation>
    </message>
    <message>
        <source>The server sent more than %1 KB of reply headers.</source>
        <translation>O servidor enviou mais de %1 KB de cabeçalhos de resposta.</translation>
    </message>
    <message>
        <source>Cannot write the output file: %1</source>
        <translation>Não é possível escrever o arquivo de saída: %1</translation>
    </message>
    <message>
        <source>Cannot write "%1": %2</source>
        <translation>Não é possível escrever "%1": %2</translation>
    </message>
</context>
<context>
    <name>TListsModel</name>
    <message>
        <source>Files (Total: %1, Selected: %2, New: %3):</source>
        <translation>Arquivos (total: %1, selecionados: %2, novos: %3):</translation>
    </message>
    <message>
        <source>Links (Total: %1, Selected: %2):</source>
        <translation>Links (total: %1, selecionados: %2):</translation>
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
        <translation>não é possível abrir a chave de senhas</translation>
    </message>
    <message>
        <source>cannot examine the password key</source>
        <translation>não é possível examinar a chave de senhas</translation>
    </message>
    <message>
        <source>the password key "%1" is not a regular file</source>
        <translation>a chave de senhas "%1" não é um arquivo comum</translation>
    </message>
    <message>
        <source>the password key "%1" belongs to another user</source>
        <translation>a chave de senhas "%1" pertence a outro usuário</translation>
    </message>
    <message>
        <source>the password key "%1" is open to other users (mode %2, must be 0600)</source>
        <translation>a chave de senhas "%1" está aberta a outros usuários (modo %2, deve ser 0600)</translation>
    </message>
    <message>
        <source>the password key "%1" has the wrong size</source>
        <translation>a chave de senhas "%1" tem o tamanho errado</translation>
    </message>
    <message>
        <source>cannot read the password key "%1"</source>
        <translation>não é possível ler a chave de senhas "%1"</translation>
    </message>
    <message>
        <source>cannot create the password key</source>
        <translation>não é possível criar a chave de senhas</translation>
    </message>
    <message>
        <source>cannot write the password key</source>
        <translation>não é possível escrever a chave de senhas</translation>
    </message>
    <message>
        <source>the encryption library cannot be initialised</source>
        <translation>a biblioteca de criptografia não pode ser inicializada</translation>
    </message>
    <message>
        <source>there is no password key "%1"</source>
        <translation>não existe a chave de senhas "%1"</translation>
    </message>
    <message>
        <source>the password key "%1" vanished</source>
        <translation>a chave de senhas "%1" desapareceu</translation>
    </message>
    <message>
        <source>no password key is available</source>
        <translation>nenhuma chave de senhas está disponível</translation>
    </message>
</context>
<context>
    <name>Uninstall</name>
    <message>
        <source>Brivv! was removed from %1.</source>
        <translation>O Brivv! foi removido de %1.</translation>
    </message>
    <message numerus="yes">
        <source>The newest installation of Brivv! in %1 was undone. %n more installation(s) there remain and keep Brivv! installed; uninstall again to remove them.</source>
        <translation>
            <numerusform>A instalação mais recente do Brivv! em %1 foi desfeita. Resta lá mais %n instalação, que mantém o Brivv! instalado; desinstale de novo para removê-la.</numerusform>
            <numerusform>A instalação mais recente do Brivv! em %1 foi desfeita. Restam lá mais %n instalações, que mantêm o Brivv! instalado; desinstale de novo para removê-las.</numerusform>
        </translation>
    </message>
    <message>
        <source>Uninstall Brivv!</source>
        <translation>Desinstalar o Brivv!</translation>
    </message>
    <message numerus="yes">
        <source>Brivv! was installed %n times in %1. Undo the newest installation?</source>
        <translation>
            <numerusform>O Brivv! foi instalado %n vez em %1. Desfazer a instalação mais recente?</numerusform>
            <numerusform>O Brivv! foi instalado %n vezes em %1. Desfazer a instalação mais recente?</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove Brivv! and all of its components from %1?</source>
        <translation>Remover o Brivv! e todos os seus componentes de %1?</translation>
    </message>
</context>
<context>
    <name>brivv-cli</name>
    <message>
        <source>the bookmark file could not be read: %1</source>
        <translation>não foi possível ler o arquivo de marcadores: %1</translation>
    </message>
    <message>
        <source>there is no bookmark file "%1"</source>
        <translation>não existe o arquivo de marcadores "%1"</translation>
    </message>
    <message>
        <source>%1: %2; only the lines before it were read</source>
        <translation>%1: %2; só as linhas anteriores foram lidas</translation>
    </message>
    <message>
        <source>no bookmark or folder at "%1"</source>
        <translation>nenhum marcador ou pasta em "%1"</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> e mais %1</translation>
    </message>
    <message>
        <source>"%1" names %2 bookmarks or folders: %3; give one of these paths</source>
        <translation>"%1" designa %2 marcadores ou pastas: %3; indique um destes caminhos</translation>
    </message>
    <message>
        <source>"%1" is a folder, not a bookmark</source>
        <translation>"%1" é uma pasta, não um marcador</translation>
    </message>
    <message>
        <source>the bookmark "%1" has no address</source>
        <translation>o marcador "%1" não tem endereço</translation>
    </message>
    <message>
        <source>option %1 needs a value</source>
        <translation>a opção %1 precisa de um valor</translation>
    </message>
    <message>
        <source>--get takes new or all</source>
        <translation>--get aceita new ou all</translation>
    </message>
    <message>
        <source>--types takes a comma-separated list such as ZIP,JPG,-GIF</source>
        <translation>--types aceita uma lista separada por vírgulas, como ZIP,JPG,-GIF</translation>
    </message>
    <message>
        <source>--on-timeout takes retry, skip or abort</source>
        <translation>--on-timeout aceita retry, skip ou abort</translation>
    </message>
    <message>
        <source>--timeout takes a number of seconds from 1 to 86400</source>
        <translation>--timeout aceita um número de segundos de 1 a 86400</translation>
    </message>
    <message>
        <source>--parallel takes a number of downloads from 1 to 64</source>
        <translation>--parallel aceita um número de downloads de 1 a 64</translation>
    </message>
    <message>
        <source>--wait takes a number of seconds from 0 to 600</source>
        <translation>--wait aceita um número de segundos de 0 a 600</translation>
    </message>
    <message>
        <source>--format takes tsv or json</source>
        <translation>--format aceita tsv ou json</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opção desconhecida %1</translation>
    </message>
    <message>
        <source>a command is missing</source>
        <translation>falta um comando</translation>
    </message>
    <message>
        <source>bookmarks takes no ADDRESS</source>
        <translation>bookmarks não aceita ENDEREÇO</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation>comando desconhecido %1</translation>
    </message>
    <message>
        <source>the ADDRESS is missing</source>
        <translation>falta o ENDEREÇO</translation>
    </message>
    <message>
        <source>only one ADDRESS is taken</source>
        <translation>só é aceito um ENDEREÇO</translation>
    </message>
    <message>
        <source>--all belongs to get</source>
        <translation>--all pertence a get</translation>
    </message>
    <message>
        <source>--get belongs to follow</source>
        <translation>--get pertence a follow</translation>
    </message>
    <message>
        <source>--select belongs to get and follow</source>
        <translation>--select pertence a get e follow</translation>
    </message>
    <message>
        <source>warning: --insecure: certificates are not checked in this run; anyone between you and the server can read and change what you fetch</source>
        <translation>aviso: --insecure: os certificados não são verificados nesta execução; qualquer pessoa entre você e o servidor pode ler e alterar o que você obtém</translation>
    </message>
    <message>
        <source>the stored login was refused; trying the one of --user</source>
        <translation>o login armazenado foi recusado; tentando o de --user</translation>
    </message>
    <message>
        <source>page %1: %2</source>
        <translation>página %1: %2</translation>
    </message>
    <message>
        <source>not tried: the downloads stopped before it</source>
        <translation>não tentado: os downloads pararam antes</translation>
    </message>
    <message>
        <source>Try 'brivv-cli --help' for more information.</source>
        <translation>Tente 'brivv-cli --help' para mais informações.</translation>
    </message>
    <message>
        <source>%1 (using defaults)</source>
        <translation>%1 (usando os padrões)</translation>
    </message>
    <message>
        <source>the save-to directory "%1" does not exist</source>
        <translation>o diretório de destino "%1" não existe</translation>
    </message>
    <message>
        <source>the credentials were not saved: %1</source>
        <translation>as credenciais não foram salvas: %1</translation>
    </message>
    <message>
        <source>login asked by %1, realm %2: not answered; the credentials of the command line are for %3 only</source>
        <translation>login pedido por %1, domínio %2: não respondido; as credenciais da linha de comando são só para %3</translation>
    </message>
    <message>
        <source>Login for host %1, realm %2
Username: </source>
        <translation>Login para o host %1, domínio %2
Usuário: </translation>
    </message>
    <message>
        <source>Password for %1@%2: </source>
        <translation>Senha para %1@%2: </translation>
    </message>
    <message>
        <source>Brivv! has timeout waiting for the server to respond.</source>
        <translation>O Brivv! esgotou o tempo de espera pela resposta do servidor.</translation>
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
        <translation>Uso: brivv-cli COMANDO [opções] ENDEREÇO
     brivv-cli retry [opções] ARQUIVO
     brivv-cli bookmarks [--format json]
Lista os links e arquivos de uma página web, baixa os seus arquivos ou segue os seus links.

Comandos:
  list     obtém a página; imprime a lista de arquivos e depois a lista de links
  text     obtém a página; imprime o texto da página
  get      obtém a página; baixa os arquivos novos (arquivos de tipos marcados que ainda
           não estão no diretório de destino)
  follow   obtém a página; segue os links do próprio host página a página; depois
           imprime as listas reunidas, ou baixa os arquivos reunidos com --get
  retry    baixa de novo os arquivos de um relatório (--report) que não terminaram done
           nem present, com as opções da sua execução, no seu diretório de destino; depois
           escreve os novos resultados em ARQUIVO (aceita só --user, --password-file,
           --config-dir e -q)
  bookmarks  imprime os marcadores da janela do Brivv ($XDG_DATA_HOME/brivv/Bookmark.txt)
  --help, --version

Opções (só para esta execução; nada do que for dado aqui é salvo):
  -d, --save-to DIR        o diretório de destino (padrão: o último usado pelo Brivv;
                           senão, o seu diretório de downloads)
      --all                get: baixa todos os arquivos de tipos marcados, também os já
                           presentes; um arquivo existente é mantido e o novo recebe um
                           nome numerado ("a-0001.zip"), a menos que se dê --overwrite
      --select TEXTO       get: baixa só os arquivos cujo nome, endereço ou descrição
                           contém TEXTO (sem distinguir maiúsculas); follow: segue só os
                           links que correspondem
      --get new|all        follow: depois baixa os arquivos reunidos (novos ou todos)
      --types LISTA        os tipos de arquivo, separados por vírgulas; um "-" à frente
                           deixa um tipo desmarcado: ZIP,JPG,-GIF (padrão: os tipos do Brivv)
      --overwrite          um download pode substituir um arquivo local de mesmo nome
      --accumulate         mantém as listas quando outra página do mesmo site é mostrada
      --show-tags          o texto da página mostra também as tags
      --no-linked-images   imagens dentro de um link não são tomadas como alvos
      --selected-types-only  arquivos de tipos desmarcados ficam fora da lista de arquivos
      --user NOME          responde a um pedido de login com este nome de usuário; a senha
                           vem de --password-file ARQUIVO, senão de $BRIVV_PASSWORD, senão
                           é perguntada; respondem só a logins pedidos pelo esquema, host e
                           porta de ENDEREÇO
      --password-file ARQUIVO  o arquivo cuja primeira linha é a senha
      --on-timeout retry|skip|abort   a resposta quando um servidor deixa de responder
                           (padrão: skip)
      --timeout SEGUNDOS   segundos sem resposta antes de aplicar --on-timeout (padrão: 20)
      --parallel N         baixa até N arquivos, ou obtém até N páginas de follow, ao mesmo
                           tempo, de 1 a 64 (padrão: a opção "Downloads simultâneos", 1 se
                           não for alterada); para um servidor que fala HTTP/2 vão como
                           fluxos de uma só conexão, para qualquer outro por no máximo 8
      --ca-certificate ARQUIVO  confia nos certificados de ARQUIVO (PEM) em vez dos do
                           sistema (padrão: a opção "CACertificateFile"; senão, $SSL_CERT_FILE)
      --ca-directory DIR   confia nos certificados com hash de DIR em vez dos do sistema
                           (padrão: a opção; senão, $SSL_CERT_DIR)
      --insecure           aceita qualquer certificado nesta execução (um aviso o indica)
      --wait SEGUNDOS      pausa entre dois pedidos ao mesmo host, de 0 a 600 (padrão: 0)
      --cookies ARQUIVO    envia os cookies de ARQUIVO, um cookies.txt do Netscape como o
                           escrevem as extensões de exportação dos navegadores, para onde
                           pertencem (padrão: a opção "Arquivo de cookies", nenhum se não for
                           definida); uma linha que não é um cookie é ignorada com um aviso
                           que indica o seu número. Os cookies que os servidores definem são
                           mantidos durante a execução
      --save-cookies ARQUIVO  no fim, escreve todos os cookies da execução em ARQUIVO (o
                           mesmo formato, modo 0600, substituindo ARQUIVO inteiro); também
                           sem --cookies
      --limit-rate TAXA    recebe no máximo TAXA bytes por segundo, todos os downloads
                           juntos: 500, 200k (k = 1024), 1.5M (M = 1024 k); 0 para sem
                           limite (padrão: a opção "Limitar velocidade", nenhum se não for
                           definida)
      --config-dir DIR     o diretório de configurações (padrão: $XDG_CONFIG_HOME/brivv)
      --format tsv|json    o formato da lista (padrão: tsv); bookmarks: json ou a lista
                           com recuo (tsv)
      --keep-partial       um download que falha, é cancelado (Ctrl+C) ou é ignorado após
                           um tempo esgotado mantém o que chegou como NOME.part, para ser
                           continuado por um get posterior (padrão: o de um download falho
                           é removido; para Ctrl+C e downloads ignorados pergunta-se num
                           terminal, sem terminal é removido)
      --no-resume          get: um arquivo cujo NOME.part foi mantido por uma execução
                           anterior é baixado de novo desde o primeiro byte, substituindo
                           NOME.part (padrão: só o resto é pedido, e acrescentado quando o
                           servidor envia exatamente o resto do mesmo arquivo; senão,
                           recomeça por si)
      --report ARQUIVO     get, follow: no fim, escreve um relatório da execução em ARQUIVO
                           (também se cancelada, com Ctrl+C, ou parada por um sinal): o
                           comando, as opções, as páginas e cada arquivo com o resultado
                           (done, present, failed, skipped, cancelled, not tried), o motivo
                           e o status HTTP, em JSON (veja Relatório abaixo)
  -q, --quiet              sem indicação de progresso

Saída: list e follow imprimem uma linha por entrada:
  file TAB new|present|unchecked TAB nome TAB descrição TAB endereço
  link TAB - TAB nome TAB descrição TAB endereço
(uma barra invertida é escrita \\, um TAB \t, uma quebra de linha \n, um retorno de carro \r,
qualquer outro byte de 0x00 a 0x1F como \xHH, como \x1b para ESC).
get e follow --get imprimem o caminho local completo de cada arquivo baixado. Um download é
escrito como NOME.part e só recebe o seu nome quando chegou inteiro com o código 200; assim,
um arquivo com o próprio nome está sempre completo (com --overwrite o arquivo antigo só é
substituído nesse momento).
As credenciais informadas para um login são guardadas, criptografadas, para a próxima
execução.

Marcadores: bookmarks imprime uma linha por nó, com recuo de dois espaços por nível: uma
pasta como o seu nome e "/", um marcador como #N (a sua posição na pasta), um TAB e o seu
endereço, escapado como acima. --format json dá {"bookmarks": [...]} com as pastas como
{"type": "folder", "name": ..., "children": [...]} e os marcadores como {"type":
"bookmark", "address": ...}; um byte que não faz parte de UTF-8 válido representa o
caractere do seu valor (Latin-1: o byte 0xE9 torna-se U+00E9), de modo que a saída é sempre
UTF-8 válido.
@CAMINHO representa o endereço de um marcador onde quer que se peça ENDEREÇO:
  brivv-cli list @Bookmarks/News/#2
  brivv-cli get @Bookmarks/News/http://example.org/today.html
CAMINHO vai de uma pasta de nível superior para baixo, com "/" entre as partes; uma parte é
o nome de uma pasta, o endereço de um marcador ou #N, o N-ésimo nó desse nível (#N é sempre
uma posição, nunca um nome). Os nomes são comparados byte a byte e podem conter "/": um
caminho que corresponde a mais de um nó é recusado, com o caminho #N de cada um. Uma linha
inválida do arquivo é relatada na saída de erro padrão e os nós anteriores a ela são usados.
O brivv-cli nunca escreve no arquivo de marcadores.

Relatório: um objeto JSON {"version": 1, "command": "get" ou "follow", "options": [as
opções da execução como foram dadas], "save_to": o diretório de destino absoluto,
"cancelled": true ou false, "pages": [{"address", "outcome", "reason", "status"}],
"entries": [{"name", "address", "local_path", "bytes", "outcome", "reason", "status"}],
"totals": {"entries", "done", "present", "failed", "skipped", "cancelled", "not tried",
"bytes"}}. "status" é o status HTTP da última resposta (0: nenhuma chegou); "bytes" é o
tamanho de um arquivo concluído, ou o que tinha chegado. Uma versão posterior do Brivv que
mude o formato muda "version".

Código de saída: 0 concluído; 1 concluído, mas os cookies não puderam ser salvos
(--save-cookies); 2 uso incorreto; 3 a página, ou uma página seguida, não pôde ser obtida,
esgotou o tempo, foi redirecionada no segundo pedido ou terminou com um código diferente de
200 (indicada na saída de erro padrão); 4 um download falhou, esgotou o tempo ou foi
ignorado (os arquivos são indicados na saída de erro padrão com o motivo); 5 cancelado
(Ctrl+C); 6 o arquivo de marcadores não existe ou não pode ser lido; 7 nenhum marcador em
@CAMINHO; 8 @CAMINHO corresponde a mais de um nó; 9 @CAMINHO é uma pasta ou um marcador sem
endereço; 10 bookmarks imprimiu os nós anteriores a uma linha inválida; 11 o ARQUIVO de
relatório de retry não existe, não pode ser lido ou não é um relatório (o motivo é indicado
na saída de erro padrão), ou o relatório de --report ou de retry não pôde ser escrito.
Nada é obtido após um código de saída de 6 a 9, nem após um relatório que não pode ser lido.

Exemplo: baixar os arquivos ZIP de uma listagem de diretório para ~/zips:
  brivv-cli get --types ZIP -d ~/zips http://example.org/files/
</translation>
    </message>
    <message>
        <source>retry takes the options of its report; %1 cannot be given to it</source>
        <translation>retry usa as opções do seu relatório; %1 não pode ser dado a ele</translation>
    </message>
    <message>
        <source>retry saves into the folder its report names, and rewrites that report</source>
        <translation>retry salva na pasta que o seu relatório indica e reescreve esse relatório</translation>
    </message>
    <message>
        <source>the report FILE is missing</source>
        <translation>falta o ARQUIVO de relatório</translation>
    </message>
    <message>
        <source>only one report FILE is taken</source>
        <translation>só é aceito um ARQUIVO de relatório</translation>
    </message>
    <message>
        <source>--report belongs to get and follow</source>
        <translation>--report é para get e follow</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) not downloaded:</source>
        <translation>
            <numerusform>%n arquivo não baixado:</numerusform>
            <numerusform>%n arquivos não baixados:</numerusform>
        </translation>
    </message>
    <message>
        <source>the cookies cannot be saved as "%1": it is a folder</source>
        <translation>os cookies não podem ser salvos como "%1": é uma pasta</translation>
    </message>
    <message>
        <source>the cookies cannot be saved as "%1": its folder does not exist</source>
        <translation>os cookies não podem ser salvos como "%1": a pasta não existe</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>o arquivo não existe</translation>
    </message>
    <message>
        <source>not a report brivv-cli can retry</source>
        <translation>não é um relatório que o brivv-cli possa tentar de novo</translation>
    </message>
    <message>
        <source>its options hold more than the options of a run</source>
        <translation>suas opções contêm mais do que as opções de uma execução</translation>
    </message>
    <message>
        <source>the report could not be written</source>
        <translation>não foi possível gravar o relatório</translation>
    </message>
    <message>
        <source>nothing to retry: every file of the report is done or present</source>
        <translation>nada para tentar de novo: todos os arquivos do relatório estão concluídos ou já existem</translation>
    </message>
</context>
<context>
    <name>brivv::TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>Free software from the Brivv! makers.</source>
        <translation>Software livre dos criadores do Brivv!.</translation>
    </message>
    <message>
        <source>Written by:</source>
        <translation>Escrito por:</translation>
    </message>
    <message>
        <source>The Brivv! Team</source>
        <translation>A equipe do Brivv!</translation>
    </message>
    <message>
        <source>Pictures by:</source>
        <translation>Imagens de:</translation>
    </message>
    <message>
        <source>Tested by:</source>
        <translation>Testado por:</translation>
    </message>
    <message>
        <source>The help is in English.</source>
        <translation>A ajuda está em inglês.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>brivv::TAuthenticateDlg</name>
    <message>
        <source>Login</source>
        <translation>Autenticação</translation>
    </message>
    <message>
        <source>Enter Username and Password for:</source>
        <translation>Informe o usuário e a senha para:</translation>
    </message>
    <message>
        <source>&amp;Username:</source>
        <translation>&amp;Usuário:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Senha:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Realm: %1</source>
        <translation>Domínio: %1</translation>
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
        <translation>&amp;Nova pasta</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Apagar</translation>
    </message>
    <message>
        <source>Go!</source>
        <translation>Ir!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Delete: "%1"?</source>
        <translation>Apagar "%1"?</translation>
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
        <translation>Download em curso</translation>
    </message>
    <message>
        <source>New, partly downloaded</source>
        <translation>Novo, baixado em parte</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>Type not checked</source>
        <translation>Tipo não marcado</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Presente</translation>
    </message>
    <message>
        <source>Partly downloaded: %1.part is kept, a download continues it</source>
        <translation>Baixado em parte: %1.part é mantido, um download o continua</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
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
        <translation>O índice da ajuda "%1" não pode ser lido.</translation>
    </message>
    <message>
        <source>Brivv! Help</source>
        <translation>Ajuda do Brivv!</translation>
    </message>
    <message>
        <source>%1 Brivv looks for its help pages in share/brivv/help beside the folder of the program.</source>
        <translation>%1 O Brivv procura as suas páginas de ajuda em share/brivv/help, ao lado da pasta do programa.</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Voltar</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>Avança&amp;r</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Conteúdo</translation>
    </message>
    <message>
        <source>Type a word to look for</source>
        <translation>Palavra a procurar</translation>
    </message>
    <message>
        <source>&amp;Type a word or a part of one:</source>
        <translation>&amp;Palavra ou parte de uma palavra:</translation>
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
        <translation>Histórico</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>&amp;Voltar</translation>
    </message>
    <message>
        <source>Go Back to the Previous URL</source>
        <translation>Voltar à URL anterior</translation>
    </message>
    <message>
        <source>Fo&amp;ward</source>
        <translation>Avança&amp;r</translation>
    </message>
    <message>
        <source>Go Foward to the Next URL</source>
        <translation>Avançar para a URL seguinte</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Novos</translation>
    </message>
    <message>
        <source>Get New Files</source>
        <translation>Obter os arquivos novos</translation>
    </message>
    <message>
        <source>&amp;Selected</source>
        <translation>&amp;Selecionados</translation>
    </message>
    <message>
        <source>Get Selected Files</source>
        <translation>Obter os arquivos selecionados</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Todos</translation>
    </message>
    <message>
        <source>Get All Files</source>
        <translation>Obter todos os arquivos</translation>
    </message>
    <message>
        <source>&amp;Deselect</source>
        <translation>&amp;Desmarcar</translation>
    </message>
    <message>
        <source>Deselect All Files</source>
        <translation>Desmarcar todos os arquivos</translation>
    </message>
    <message>
        <source>Selec&amp;ted</source>
        <translation>Sele&amp;cionados</translation>
    </message>
    <message>
        <source>Follow All Selected Links</source>
        <translation>Seguir todos os links selecionados</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Follow All Local Links</source>
        <translation>Seguir todos os links locais</translation>
    </message>
    <message>
        <source>Sa&amp;ve To</source>
        <translation>Sa&amp;lvar em</translation>
    </message>
    <message>
        <source>Save To Location</source>
        <translation>Local de destino</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>Edit Options</source>
        <translation>Editar as opções</translation>
    </message>
    <message>
        <source>&amp;Location (URL):</source>
        <translation>Endereço (&amp;URL):</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Go! to URL</source>
        <translation>Ir para a URL</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Clear URLs</source>
        <translation>Limpar as URLs</translation>
    </message>
    <message>
        <source>HTML Text Only:</source>
        <translation>Só texto HTML:</translation>
    </message>
    <message>
        <source>Save To Location:</source>
        <translation>Local de destino:</translation>
    </message>
    <message>
        <source>Links:</source>
        <translation>Links:</translation>
    </message>
    <message>
        <source>Files:</source>
        <translation>Arquivos:</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>New Brivv!</source>
        <comment>File menu</comment>
        <translation>Novo Brivv!</translation>
    </message>
    <message>
        <source>Open Web &amp;Browser...</source>
        <comment>File menu</comment>
        <translation>Abrir &amp;navegador web...</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <comment>File menu</comment>
        <translation>&amp;Atualizar</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <comment>File menu</comment>
        <translation>&amp;Opções...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <comment>File menu</comment>
        <translation>&amp;Sair</translation>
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
        <translation>C&amp;olar</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <comment>Edit menu</comment>
        <translation>Selecionar &amp;tudo</translation>
    </message>
    <message>
        <source>Select &amp;Links...</source>
        <comment>Edit menu</comment>
        <translation>Selecionar &amp;links...</translation>
    </message>
    <message>
        <source>Select &amp;Files...</source>
        <comment>Edit menu</comment>
        <translation>Selecionar &amp;arquivos...</translation>
    </message>
    <message>
        <source>H&amp;istory</source>
        <translation>&amp;Histórico</translation>
    </message>
    <message>
        <source>&amp;Foward</source>
        <comment>History menu</comment>
        <translation>Avança&amp;r</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <comment>History menu</comment>
        <translation>&amp;Voltar</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <comment>History menu</comment>
        <translation>&amp;Limpar</translation>
    </message>
    <message>
        <source>&amp;More...</source>
        <comment>History menu</comment>
        <translation>&amp;Mais...</translation>
    </message>
    <message>
        <source>Boo&amp;kmarks</source>
        <translation>&amp;Marcadores</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <comment>Bookmarks menu</comment>
        <translation>&amp;Adicionar</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <comment>Bookmarks menu</comment>
        <translation>&amp;Editar...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <comment>Help menu</comment>
        <translation>&amp;Conteúdo</translation>
    </message>
    <message>
        <source>&amp;Keyword Search</source>
        <comment>Help menu</comment>
        <translation>&amp;Pesquisar por palavra-chave</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <comment>Help menu</comment>
        <translation>&amp;Sobre...</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <comment>address box menu</comment>
        <translation>&amp;Voltar</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <comment>address box menu</comment>
        <translation>Avança&amp;r</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <comment>address box menu</comment>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <comment>address box menu</comment>
        <translation>C&amp;olar</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <comment>address box menu</comment>
        <translation>Selecionar &amp;tudo</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <comment>link list menu</comment>
        <translation>&amp;Voltar</translation>
    </message>
    <message>
        <source>&amp;Foward</source>
        <comment>link list menu</comment>
        <translation>Avança&amp;r</translation>
    </message>
    <message>
        <source>Follow &amp;Selected Links</source>
        <comment>link list menu</comment>
        <translation>Seguir links &amp;selecionados</translation>
    </message>
    <message>
        <source>Follow &amp;All Links</source>
        <comment>link list menu</comment>
        <translation>Seguir &amp;todos os links</translation>
    </message>
    <message>
        <source>&amp;Properties...</source>
        <comment>link list menu</comment>
        <translation>&amp;Propriedades...</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <comment>file list menu</comment>
        <translation>&amp;Voltar</translation>
    </message>
    <message>
        <source>&amp;Foward</source>
        <comment>file list menu</comment>
        <translation>Avança&amp;r</translation>
    </message>
    <message>
        <source>Get &amp;New Files</source>
        <comment>file list menu</comment>
        <translation>Obter arquivos &amp;novos</translation>
    </message>
    <message>
        <source>Get &amp;Selected Files</source>
        <comment>file list menu</comment>
        <translation>Obter arquivos &amp;selecionados</translation>
    </message>
    <message>
        <source>Get &amp;All Files</source>
        <comment>file list menu</comment>
        <translation>Obter &amp;todos os arquivos</translation>
    </message>
    <message>
        <source>&amp;Deselect Files</source>
        <comment>file list menu</comment>
        <translation>&amp;Desmarcar arquivos</translation>
    </message>
    <message>
        <source>&amp;Properties...</source>
        <comment>file list menu</comment>
        <translation>&amp;Propriedades...</translation>
    </message>
    <message>
        <source>The settings could not be saved:<byte value="xd" />%1</source>
        <translation>Não foi possível salvar as configurações:<byte value="xd" />%1</translation>
    </message>
    <message>
        <source>No web browser could be started to open "%1".</source>
        <translation>Não foi possível iniciar um navegador web para abrir "%1".</translation>
    </message>
    <message>
        <source>Select Links</source>
        <translation>Selecionar links</translation>
    </message>
    <message>
        <source>Select Files</source>
        <translation>Selecionar arquivos</translation>
    </message>
    <message>
        <source>Run Re&amp;port...</source>
        <comment>File menu</comment>
        <translation>&amp;Relatório da execução...</translation>
    </message>
    <message>
        <source>1 file downloaded</source>
        <translation>1 arquivo baixado</translation>
    </message>
    <message>
        <source>%1 files downloaded</source>
        <translation>%1 arquivos baixados</translation>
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
        <translation>, %1 com falha</translation>
    </message>
    <message>
        <source>The folder "%1" the files were saved to is not there any more.</source>
        <translation>A pasta "%1" onde os arquivos foram salvos não existe mais.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
</context>
<context>
    <name>brivv::TMessageBox</name>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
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
        <translation>Opções do Brivv</translation>
    </message>
    <message>
        <source>&amp;File Type Extensions:</source>
        <translation>E&amp;xtensões de tipos de arquivo:</translation>
    </message>
    <message>
        <source>&amp;Extension:</source>
        <translation>&amp;Extensão:</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nova</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Remover</translation>
    </message>
    <message>
        <source>File Options</source>
        <translation>Opções de arquivo</translation>
    </message>
    <message>
        <source>&amp;Overwrite Files of Same Name</source>
        <translation>S&amp;obrescrever arquivos de mesmo nome</translation>
    </message>
    <message>
        <source>HTML Text Box</source>
        <translation>Caixa de texto HTML</translation>
    </message>
    <message>
        <source>Show &amp;Tags</source>
        <translation>Mostrar &amp;tags</translation>
    </message>
    <message>
        <source>Show Header &amp;Info</source>
        <translation>Mostrar &amp;informações do cabeçalho</translation>
    </message>
    <message>
        <source>File/Link Boxes</source>
        <translation>Caixas de arquivos/links</translation>
    </message>
    <message>
        <source>Show Selected &amp;File Types Only</source>
        <translation>Mostrar só os ti&amp;pos de arquivo selecionados</translation>
    </message>
    <message>
        <source>Show &amp;Linked Images</source>
        <translation>Mostrar ima&amp;gens com link</translation>
    </message>
    <message>
        <source>&amp;Accumulate Links and Files</source>
        <translation>&amp;Acumular links e arquivos</translation>
    </message>
    <message>
        <source>Brivv Actions</source>
        <translation>Ações do Brivv</translation>
    </message>
    <message>
        <source>&amp;Minimize Window When Brivving</source>
        <translation>&amp;Minimizar a janela durante o trabalho</translation>
    </message>
    <message>
        <source>&amp;Restore Window When Done</source>
        <translation>&amp;Restaurar a janela ao terminar</translation>
    </message>
    <message>
        <source>&amp;Bark When Done</source>
        <translation>&amp;Latir ao terminar</translation>
    </message>
    <message>
        <source>Play &amp;Sound When Done:</source>
        <translation>Tocar &amp;som ao terminar:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Procurar...</translation>
    </message>
    <message>
        <source>&amp;Downloads at once:</source>
        <translation>&amp;Downloads simultâneos:</translation>
    </message>
    <message>
        <source>the system's certificates</source>
        <translation>os certificados do sistema</translation>
    </message>
    <message>
        <source>&amp;Certificates (CA file):</source>
        <translation>&amp;Certificados (arquivo CA):</translation>
    </message>
    <message>
        <source>File Types</source>
        <translation>Tipos de arquivo</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Exibição</translation>
    </message>
    <message>
        <source>Brivv!</source>
        <translation>Brivv!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>Certificates (CA file)</source>
        <translation>Certificados (arquivo CA)</translation>
    </message>
    <message>
        <source>Certificates (*.pem *.crt *.cer);;All files (*)</source>
        <translation>Certificados (*.pem *.crt *.cer);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Sounds (*.wav *.WAV)</source>
        <translation>Sons (*.wav *.WAV)</translation>
    </message>
    <message>
        <source>Sound file not found.</source>
        <translation>Arquivo de som não encontrado.</translation>
    </message>
    <message>
        <source>Sound file cannot be read.</source>
        <translation>O arquivo de som não pode ser lido.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>The settings could not be saved:<byte value="xd" />%1</source>
        <translation>Não foi possível salvar as configurações:<byte value="xd" />%1</translation>
    </message>
    <message>
        <source>&amp;Notify When Done While Minimized</source>
        <translation>Noti&amp;ficar ao terminar se minimizada</translation>
    </message>
    <message>
        <source>no cookies</source>
        <translation>sem cookies</translation>
    </message>
    <message>
        <source>Cookies &amp;file:</source>
        <translation>Arq&amp;uivo de cookies:</translation>
    </message>
    <message>
        <source>no limit</source>
        <translation>sem limite</translation>
    </message>
    <message>
        <source>&amp;Limit rate:</source>
        <translation>Limitar &amp;velocidade:</translation>
    </message>
    <message>
        <source>bytes per second (such as 200k or 1.5M)</source>
        <translation>bytes por segundo (como 200k ou 1.5M)</translation>
    </message>
    <message>
        <source>Cookies file</source>
        <translation>Arquivo de cookies</translation>
    </message>
    <message>
        <source>Cookies (*.txt);;All files (*)</source>
        <translation>Cookies (*.txt);;Todos os arquivos (*)</translation>
    </message>
</context>
<context>
    <name>brivv::TRunReportDlg</name>
    <message>
        <source>done</source>
        <translation>concluído</translation>
    </message>
    <message>
        <source>present</source>
        <translation>presente</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>falhou</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>ignorado</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>cancelado</translation>
    </message>
    <message>
        <source>not tried</source>
        <translation>não tentado</translation>
    </message>
    <message>
        <source>Run Report</source>
        <translation>Relatório da execução</translation>
    </message>
    <message>
        <source>Files: %1 done, %2 present, %3 not downloaded</source>
        <translation>Arquivos: %1 concluídos, %2 presentes, %3 não baixados</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Endereço</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Retry &amp;Failed</source>
        <translation>Tentar &amp;falhos de novo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>brivv::TSaveToPanes</name>
    <message>
        <source>Progress:</source>
        <translation>Progresso:</translation>
    </message>
    <message>
        <source>(Done)</source>
        <translation>(Concluído)</translation>
    </message>
    <message>
        <source>&amp;Create Directory</source>
        <comment>file pane menu</comment>
        <translation>&amp;Criar diretório</translation>
    </message>
    <message>
        <source>&amp;Move To...</source>
        <comment>file pane menu</comment>
        <translation>&amp;Mover para...</translation>
    </message>
    <message>
        <source>&amp;Copy To...</source>
        <comment>file pane menu</comment>
        <translation>&amp;Copiar para...</translation>
    </message>
    <message>
        <source>&amp;Delete...</source>
        <comment>file pane menu</comment>
        <translation>&amp;Apagar...</translation>
    </message>
    <message>
        <source>&amp;Properties...</source>
        <comment>file pane menu</comment>
        <translation>&amp;Propriedades...</translation>
    </message>
    <message>
        <source>&amp;Create Directory...</source>
        <comment>directory pane menu</comment>
        <translation>&amp;Criar diretório...</translation>
    </message>
    <message>
        <source>&amp;Delete Directory...</source>
        <comment>directory pane menu</comment>
        <translation>&amp;Apagar diretório...</translation>
    </message>
    <message>
        <source>&amp;Properties...</source>
        <comment>directory pane menu</comment>
        <translation>&amp;Propriedades...</translation>
    </message>
    <message>
        <source>Unable to delete directory.<byte value="xd" />No Directory Selected.</source>
        <translation>Não é possível apagar o diretório.<byte value="xd" />Nenhum diretório selecionado.</translation>
    </message>
    <message>
        <source>Unable to delete directory.<byte value="xd" />"%1" holds your home directory.</source>
        <translation>Não é possível apagar o diretório.<byte value="xd" />"%1" contém a sua pasta pessoal.</translation>
    </message>
    <message>
        <source>Move the Directory "%1" to the Trash?</source>
        <translation>Mover o diretório "%1" para a lixeira?</translation>
    </message>
    <message>
        <source>Unable to delete directory "%1"</source>
        <translation>Não é possível apagar o diretório "%1"</translation>
    </message>
    <message>
        <source>No Files Selected.</source>
        <translation>Nenhum arquivo selecionado.</translation>
    </message>
    <message numerus="yes">
        <source>Move the Selected Files (%n) to the Trash?</source>
        <translation>
            <numerusform>Mover o arquivo selecionado (%n) para a lixeira?</numerusform>
            <numerusform>Mover os arquivos selecionados (%n) para a lixeira?</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to move to the Trash:<byte value="xd" />%1</source>
        <translation>Não é possível mover para a lixeira:<byte value="xd" />%1</translation>
    </message>
    <message numerus="yes">
        <source>Move Selected Files (%n)?</source>
        <translation>
            <numerusform>Mover o arquivo selecionado (%n)?</numerusform>
            <numerusform>Mover os arquivos selecionados (%n)?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copy Selected Files (%n)?</source>
        <translation>
            <numerusform>Copiar o arquivo selecionado (%n)?</numerusform>
            <numerusform>Copiar os arquivos selecionados (%n)?</numerusform>
        </translation>
    </message>
    <message>
        <source>Select "Move To" Location</source>
        <translation>Selecione o local de "Mover para"</translation>
    </message>
    <message>
        <source>Select "Copy To" Location</source>
        <translation>Selecione o local de "Copiar para"</translation>
    </message>
    <message>
        <source>Can't Move to the Source Directory</source>
        <translation>Não é possível mover para o diretório de origem</translation>
    </message>
    <message>
        <source>Can't Copy to the Source Directory</source>
        <translation>Não é possível copiar para o diretório de origem</translation>
    </message>
    <message>
        <source>The file "%1" exists in "%2".<byte value="xd" />Replace it?</source>
        <translation>O arquivo "%1" já existe em "%2".<byte value="xd" />Substituí-lo?</translation>
    </message>
    <message>
        <source>Unable to move:<byte value="xd" />%1</source>
        <translation>Não é possível mover:<byte value="xd" />%1</translation>
    </message>
    <message>
        <source>Unable to copy:<byte value="xd" />%1</source>
        <translation>Não é possível copiar:<byte value="xd" />%1</translation>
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
        <translation>Texto a &amp;procurar:</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Procurar em:</translation>
    </message>
    <message>
        <source>F&amp;ile List</source>
        <translation>Lista de &amp;arquivos</translation>
    </message>
    <message>
        <source>&amp;Description</source>
        <translation>&amp;Descrição</translation>
    </message>
    <message>
        <source>&amp;URL List</source>
        <translation>Lista de &amp;URLs</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opções:</translation>
    </message>
    <message>
        <source>Unselect &amp;All Before Search</source>
        <translation>Desmarcar &amp;tudo antes de procurar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>L&amp;ink List</source>
        <translation>Lista de &amp;links</translation>
    </message>
</context>
<context>
    <name>brivv::TSelectDirDlg</name>
    <message>
        <source>New Directory</source>
        <translation>Novo diretório</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Diretório</translation>
    </message>
    <message>
        <source>Unable to create Directory: %1</source>
        <translation>Não é possível criar o diretório: %1</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Selecionar diretório</translation>
    </message>
    <message>
        <source>&amp;Drive:</source>
        <translation>&amp;Unidade:</translation>
    </message>
    <message>
        <source>D&amp;irectories:</source>
        <translation>&amp;Diretórios:</translation>
    </message>
    <message>
        <source>&amp;Files:</source>
        <translation>&amp;Arquivos:</translation>
    </message>
    <message>
        <source>&amp;New Directory</source>
        <translation>&amp;Novo diretório</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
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
        <translation>Criando a janela principal...</translation>
    </message>
    <message>
        <source>Reading Setup File...</source>
        <translation>Lendo o arquivo de configuração...</translation>
    </message>
    <message>
        <source>Loading Brivv...</source>
        <translation>Carregando o Brivv...</translation>
    </message>
    <message>
        <source>Done!  Let's Go Brivv!</source>
        <translation>Pronto!  Vamos lá, Brivv!</translation>
    </message>
    <message>
        <source>Creating About Form...</source>
        <translation>Criando a janela Sobre...</translation>
    </message>
</context>
<context>
    <name>brivv::TTimeoutDlg</name>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Brivv! has timeout waiting for the server to respond.</source>
        <translation>O Brivv! esgotou o tempo de espera pela resposta do servidor.</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Tentar novamente</translation>
    </message>
    <message>
        <source>&amp;Skip</source>
        <translation>&amp;Ignorar</translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation>&amp;Abortar</translation>
    </message>
    <message numerus="yes">
        <source>&amp;Skip (%n secs)</source>
        <translation>
            <numerusform>&amp;Ignorar (%n s)</numerusform>
            <numerusform>&amp;Ignorar (%n s)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>brivv::setup::Installer</name>
    <message>
        <source>not a usable absolute path: %1</source>
        <translation>não é um caminho absoluto utilizável: %1</translation>
    </message>
    <message>
        <source>%1 exists and is not a link; left as it is</source>
        <translation>%1 existe e não é um link; deixado como está</translation>
    </message>
    <message>
        <source>the installation archive holds an unsafe link: %1</source>
        <translation>o pacote de instalação contém um link inseguro: %1</translation>
    </message>
    <message>
        <source>%1 exists and was not installed by this setup program; choose another destination or remove it</source>
        <translation>%1 existe e não foi instalado por este programa de instalação; escolha outro destino ou remova-o</translation>
    </message>
    <message>
        <source>Brivv! needs shared libraries that this system lacks: %1.</source>
        <translation>O Brivv! precisa de bibliotecas compartilhadas que faltam neste sistema: %1.</translation>
    </message>
    <message>
        <source>Install them with:
    sudo apt install %1
then run the setup program again.</source>
        <translation>Instale-as com:
    sudo apt install %1
e depois execute o programa de instalação novamente.</translation>
    </message>
    <message>
        <source>No package is known for %1.</source>
        <translation>Nenhum pacote é conhecido para %1.</translation>
    </message>
    <message>
        <source>The group "Libraries" brings %1: include it on the components page.</source>
        <translation>O grupo "Bibliotecas" traz %1: inclua-o na página de componentes.</translation>
    </message>
    <message>
        <source>Nothing was installed.</source>
        <translation>Nada foi instalado.</translation>
    </message>
    <message>
        <source>no installation of Brivv! was found in %1</source>
        <translation>nenhuma instalação do Brivv! foi encontrada em %1</translation>
    </message>
</context>
<context>
    <name>brivv::setup::TForm1</name>
    <message>
        <source>Installation aborted by the user</source>
        <translation>Instalação abortada pelo usuário</translation>
    </message>
    <message>
        <source>Brivv! Install</source>
        <translation>Instalação do Brivv!</translation>
    </message>
    <message>
        <source>Brivv! harvests the files of web pages.</source>
        <translation>O Brivv! colhe os arquivos de páginas web.</translation>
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
        <translation>desconhecido</translation>
    </message>
    <message>
        <source>Brivv! Install</source>
        <translation>Instalação do Brivv!</translation>
    </message>
    <message>
        <source>Setup complete</source>
        <translation>Instalação concluída</translation>
    </message>
    <message>
        <source>The software has been properly installed. You may start the software by clicking on the icon.</source>
        <translation>O software foi instalado corretamente. Você pode iniciá-lo clicando no ícone.</translation>
    </message>
    <message>
        <source>Setup incomplete</source>
        <translation>Instalação incompleta</translation>
    </message>
    <message>
        <source>This software has not been properly installed and will not work correctly if you try to use it.</source>
        <translation>Este software não foi instalado corretamente e não funcionará bem se você tentar usá-lo.</translation>
    </message>
    <message>
        <source>&lt; Previous</source>
        <translation>&lt; Anterior</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation>Próximo &gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Boas-vindas</translation>
    </message>
    <message>
        <source>This program will install the software on your computer.</source>
        <translation>Este programa instalará o software no seu computador.</translation>
    </message>
    <message>
        <source>It is strongly recommended that you exit all Windows programs before running this setup. If you need to close any programs, click Cancel to quit the setup and then close the programs.</source>
        <translation>É altamente recomendável sair de todos os programas do Windows antes de executar esta instalação. Se precisar fechar algum programa, clique em Cancelar para sair da instalação e depois feche os programas.</translation>
    </message>
    <message>
        <source>Click Next to continue with the installation.</source>
        <translation>Clique em Próximo para continuar a instalação.</translation>
    </message>
    <message>
        <source>Select components to install</source>
        <translation>Selecione os componentes a instalar</translation>
    </message>
    <message>
        <source>Select the components you want to install, clear the components you do not want to install. Double click on a group to see all of its subgroups.</source>
        <translation>Selecione os componentes que deseja instalar e desmarque os que não deseja instalar. Clique duas vezes num grupo para ver todos os seus subgrupos.</translation>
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
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Principal</translation>
    </message>
    <message>
        <source>The program, the terminal program, the help pages and the uninstaller. Always installed.</source>
        <translation>O programa, o programa de terminal, as páginas de ajuda e o desinstalador. Sempre instalado.</translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>Bibliotecas</translation>
    </message>
    <message>
        <source>Destination Directory</source>
        <translation>Diretório de destino</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Procurar...</translation>
    </message>
    <message>
        <source>Copying installation files</source>
        <translation>Copiando os arquivos de instalação</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Processando</translation>
    </message>
    <message>
        <source>File progress</source>
        <translation>Progresso do arquivo</translation>
    </message>
    <message>
        <source>Total progress</source>
        <translation>Progresso total</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Concluir</translation>
    </message>
    <message>
        <source>The shared libraries of the HTTP component (libcurl, libsodium and what they need) that this system lacks, installed in the destination's lib folder: %1 of %2.</source>
        <translation>As bibliotecas compartilhadas do componente HTTP (libcurl, libsodium e aquilo de que precisam) que faltam neste sistema, instaladas na pasta lib do destino: %1 de %2.</translation>
    </message>
    <message>
        <source>Space required: %1    Space available: %2</source>
        <translation>Espaço necessário: %1    Espaço disponível: %2</translation>
    </message>
    <message>
        <source>Installed in %1.</source>
        <translation>Instalado em %1.</translation>
    </message>
</context>
</TS>