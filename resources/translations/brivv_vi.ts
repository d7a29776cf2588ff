<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="vi_VN" sourcelanguage="en">
<context>
    <name>CliOptions</name>
    <message>
        <source>--save-cookies takes a file name</source>
        <translation>--save-cookies cần một tên tệp</translation>
    </message>
    <message>
        <source>--limit-rate takes bytes per second, such as 500, 200k or 1.5M</source>
        <translation>--limit-rate cần số byte mỗi giây, chẳng hạn 500, 200k hoặc 1.5M</translation>
    </message>
</context>
<context>
    <name>HumanSize</name>
    <message>
        <source>%1 bytes</source>
        <translation>%1 byte</translation>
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
        <translation>có văn bản sau khi tài liệu kết thúc</translation>
    </message>
    <message>
        <source>line %1, column %2: </source>
        <translation>dòng %1, cột %2: </translation>
    </message>
    <message>
        <source>not a JSON value</source>
        <translation>không phải giá trị JSON</translation>
    </message>
    <message>
        <source>too many values</source>
        <translation>quá nhiều giá trị</translation>
    </message>
    <message>
        <source>the document ends too early</source>
        <translation>tài liệu kết thúc quá sớm</translation>
    </message>
    <message>
        <source>a number without digits after its point</source>
        <translation>số không có chữ số sau dấu chấm</translation>
    </message>
    <message>
        <source>a number without digits in its exponent</source>
        <translation>số không có chữ số ở phần mũ</translation>
    </message>
    <message>
        <source>a number too long</source>
        <translation>số quá dài</translation>
    </message>
    <message>
        <source>a \u escape without four hexadecimal digits</source>
        <translation>chuỗi thoát \u không có đủ bốn chữ số thập lục phân</translation>
    </message>
    <message>
        <source>a string without its closing quote</source>
        <translation>chuỗi thiếu dấu ngoặc kép đóng</translation>
    </message>
    <message>
        <source>a string too long</source>
        <translation>chuỗi quá dài</translation>
    </message>
    <message>
        <source>a control character inside a string</source>
        <translation>ký tự điều khiển nằm trong chuỗi</translation>
    </message>
    <message>
        <source>a string that is not valid UTF-8</source>
        <translation>chuỗi không phải UTF-8 hợp lệ</translation>
    </message>
    <message>
        <source>a lone low surrogate</source>
        <translation>nửa thấp (low surrogate) đứng riêng</translation>
    </message>
    <message>
        <source>a lone high surrogate</source>
        <translation>nửa cao (high surrogate) đứng riêng</translation>
    </message>
    <message>
        <source>an unknown escape inside a string</source>
        <translation>chuỗi thoát không xác định trong chuỗi</translation>
    </message>
    <message>
        <source>arrays and objects nested too deep</source>
        <translation>mảng và đối tượng lồng nhau quá sâu</translation>
    </message>
    <message>
        <source>an array without its closing bracket</source>
        <translation>mảng thiếu dấu ngoặc vuông đóng</translation>
    </message>
    <message>
        <source>an array item not followed by a comma or a closing bracket</source>
        <translation>phần tử mảng không có dấu phẩy hay dấu ngoặc vuông đóng theo sau</translation>
    </message>
    <message>
        <source>a member without a name</source>
        <translation>thành viên không có tên</translation>
    </message>
    <message>
        <source>a member name not followed by a colon</source>
        <translation>tên thành viên không có dấu hai chấm theo sau</translation>
    </message>
    <message>
        <source>an object without its closing brace</source>
        <translation>đối tượng thiếu dấu ngoặc nhọn đóng</translation>
    </message>
    <message>
        <source>a member not followed by a comma or a closing brace</source>
        <translation>thành viên không có dấu phẩy hay dấu ngoặc nhọn đóng theo sau</translation>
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
        <translation>thiếu "%1"</translation>
    </message>
    <message>
        <source>"%1" is not a string</source>
        <translation>"%1" không phải là chuỗi</translation>
    </message>
    <message>
        <source>"%1" is not a whole number from %2 to %3</source>
        <translation>"%1" không phải là số nguyên từ %2 đến %3</translation>
    </message>
    <message>
        <source>"outcome" "%1" is not one of the outcomes</source>
        <translation>"outcome" "%1" không phải là một trong các kết quả</translation>
    </message>
    <message>
        <source>not a JSON document (%1)</source>
        <translation>không phải là tài liệu JSON (%1)</translation>
    </message>
    <message>
        <source>not a report: the document is not an object</source>
        <translation>không phải là báo cáo: tài liệu không phải là đối tượng</translation>
    </message>
    <message>
        <source>a report of version %1; this program reads %2</source>
        <translation>báo cáo phiên bản %1; chương trình này đọc phiên bản %2</translation>
    </message>
    <message>
        <source>"command" "%1" is neither get nor follow</source>
        <translation>"command" "%1" không phải get cũng không phải follow</translation>
    </message>
    <message>
        <source>"%1" is not a list</source>
        <translation>"%1" không phải là danh sách</translation>
    </message>
    <message>
        <source>"options" holds something that is not a string</source>
        <translation>"options" chứa thứ không phải là chuỗi</translation>
    </message>
    <message>
        <source>"save_to" is not an absolute path</source>
        <translation>"save_to" không phải là đường dẫn tuyệt đối</translation>
    </message>
    <message>
        <source>"cancelled" is not true or false</source>
        <translation>"cancelled" không phải true cũng không phải false</translation>
    </message>
    <message>
        <source>page %1: </source>
        <translation>trang %1: </translation>
    </message>
    <message>
        <source>not an object</source>
        <translation>không phải là đối tượng</translation>
    </message>
    <message>
        <source>entry %1: </source>
        <translation>mục %1: </translation>
    </message>
    <message>
        <source>"%1" is not an http, https or ftp address</source>
        <translation>"%1" không phải là địa chỉ http, https hoặc ftp</translation>
    </message>
    <message>
        <source>the local path "%1" is not a file in the save-to folder "%2"</source>
        <translation>đường dẫn cục bộ "%1" không phải là tệp trong thư mục lưu "%2"</translation>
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
        <translation>không thể tạo thư mục có tên rỗng</translation>
    </message>
    <message>
        <source>"%1" exists and is not a directory</source>
        <translation>"%1" đã tồn tại và không phải là thư mục</translation>
    </message>
    <message>
        <source>cannot create the directory</source>
        <translation>không thể tạo thư mục</translation>
    </message>
    <message>
        <source>cannot open</source>
        <translation>không thể mở</translation>
    </message>
    <message>
        <source>cannot examine</source>
        <translation>không thể kiểm tra</translation>
    </message>
    <message>
        <source>"%1" is not a regular file</source>
        <translation>"%1" không phải là tệp thông thường</translation>
    </message>
    <message>
        <source>"%1" is larger than %2 MiB</source>
        <translation>"%1" lớn hơn %2 MiB</translation>
    </message>
    <message>
        <source>cannot read</source>
        <translation>không thể đọc</translation>
    </message>
    <message>
        <source>cannot create a temporary file in</source>
        <translation>không thể tạo tệp tạm trong</translation>
    </message>
    <message>
        <source>cannot write</source>
        <translation>không thể ghi</translation>
    </message>
    <message>
        <source>cannot flush</source>
        <translation>không thể xả bộ đệm của</translation>
    </message>
    <message>
        <source>cannot close</source>
        <translation>không thể đóng</translation>
    </message>
    <message>
        <source>cannot replace</source>
        <translation>không thể thay thế</translation>
    </message>
    <message>
        <source>cannot open the directory</source>
        <translation>không thể mở thư mục</translation>
    </message>
    <message>
        <source>another program has kept "%1" locked for %2 seconds</source>
        <translation>một chương trình khác đã khóa "%1" suốt %2 giây</translation>
    </message>
</context>
<context>
    <name>TBookmarkFile</name>
    <message>
        <source>Invalid level (%1) for item "%2"</source>
        <translation>Cấp không hợp lệ (%1) của mục "%2"</translation>
    </message>
    <message>
        <source>The bookmark file could not be read; it is left as it is:<byte value="xd" />%1</source>
        <translation>Không đọc được tệp dấu trang; tệp được giữ nguyên:<byte value="xd" />%1</translation>
    </message>
    <message>
        <source>The bookmark file "%1" could not be read at start and was left as it is; this run's bookmark changes are not saved.</source>
        <translation>Không đọc được tệp dấu trang "%1" lúc khởi động nên tệp được giữ nguyên; các thay đổi dấu trang trong lần chạy này sẽ không được lưu.</translation>
    </message>
</context>
<context>
    <name>TBrivvController</name>
    <message>
        <source>(Done)</source>
        <translation>(Xong)</translation>
    </message>
    <message>
        <source>Processing HTML...</source>
        <translation>Đang xử lý HTML...</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Xong.</translation>
    </message>
    <message>
        <source>Following Link...</source>
        <translation>Đang theo liên kết...</translation>
    </message>
    <message>
        <source>Error.</source>
        <translation>Lỗi.</translation>
    </message>
    <message>
        <source>Brivv Cancelled.</source>
        <translation>Đã hủy Brivv.</translation>
    </message>
    <message>
        <source>(Cancelled)</source>
        <translation>(Đã hủy)</translation>
    </message>
    <message>
        <source>Canceled.</source>
        <translation>Đã hủy.</translation>
    </message>
    <message>
        <source>The following Error has occured:<byte value="xd" /><byte value="xd" />"%1"<byte value="xd" /><byte value="xd" />File(s) may be missing or damaged.<byte value="xd" />Correct problem and press "Selected" to Resume.</source>
        <translation>Đã xảy ra lỗi sau:<byte value="xd" /><byte value="xd" />"%1"<byte value="xd" /><byte value="xd" />Có thể có tệp bị thiếu hoặc bị hỏng.<byte value="xd" />Hãy khắc phục sự cố rồi nhấn "Đã chọn" để tiếp tục.</translation>
    </message>
    <message>
        <source>Clear History?</source>
        <translation>Xóa lịch sử?</translation>
    </message>
    <message>
        <source>Clear All URLs?</source>
        <translation>Xóa mọi URL?</translation>
    </message>
    <message>
        <source>Deselected Files?</source>
        <translation>Bỏ chọn các tệp?</translation>
    </message>
    <message>
        <source>%1 (resumed at %2)</source>
        <translation>%1 (tiếp tục từ %2)</translation>
    </message>
    <message>
        <source>Remove Partial File: "%1"?</source>
        <translation>Xóa tệp tải dở "%1"?</translation>
    </message>
    <message>
        <source>Bytes: %1</source>
        <translation>Byte: %1</translation>
    </message>
    <message>
        <source>Bytes: %1/%2</source>
        <translation>Byte: %1/%2</translation>
    </message>
    <message>
        <source>Beginning Transfer...</source>
        <translation>Đang bắt đầu truyền...</translation>
    </message>
    <message>
        <source>Receiving Header...</source>
        <translation>Đang nhận phần đầu...</translation>
    </message>
    <message>
        <source>Receiving Data...</source>
        <translation>Đang nhận dữ liệu...</translation>
    </message>
    <message>
        <source>The page %1 is larger than %2 MiB and was not read</source>
        <translation>Trang %1 lớn hơn %2 MiB nên không được đọc</translation>
    </message>
    <message>
        <source>The redirects of this file did not end after %1 tries</source>
        <translation>Các chuyển hướng của tệp này không kết thúc sau %1 lần thử</translation>
    </message>
    <message>
        <source>Reading File...</source>
        <translation>Đang đọc tệp...</translation>
    </message>
    <message numerus="yes">
        <source>Waiting %n s (server busy)...</source>
        <translation>
            <numerusform>Đang chờ %n giây (máy chủ bận)...</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TBrivvIni</name>
    <message>
        <source>settings not read, defaults used: %1</source>
        <translation>không đọc được thiết lập, dùng giá trị mặc định: %1</translation>
    </message>
    <message>
        <source>stored passwords not read: %1</source>
        <translation>không đọc được mật khẩu đã lưu: %1</translation>
    </message>
    <message>
        <source>settings not saved: %1</source>
        <translation>không lưu được thiết lập: %1</translation>
    </message>
    <message>
        <source>settings not saved, the existing file is kept: %1</source>
        <translation>không lưu được thiết lập, giữ nguyên tệp hiện có: %1</translation>
    </message>
    <message>
        <source>settings not saved, the existing file is kept: "%1" was changed by another program and is no settings file (line %2)</source>
        <translation>không lưu được thiết lập, giữ nguyên tệp hiện có: "%1" đã bị một chương trình khác thay đổi và không phải là tệp thiết lập (dòng %2)</translation>
    </message>
    <message>
        <source>settings saved, but without the realm passwords: %1</source>
        <translation>đã lưu thiết lập nhưng không có mật khẩu của các vùng xác thực: %1</translation>
    </message>
</context>
<context>
    <name>TFileOps</name>
    <message>
        <source>%1: not a plain file</source>
        <translation>%1: không phải là tệp thông thường</translation>
    </message>
    <message>
        <source>%1: file exists</source>
        <translation>%1: tệp đã tồn tại</translation>
    </message>
</context>
<context>
    <name>THttp</name>
    <message>
        <source>A request is still in progress.</source>
        <translation>Vẫn còn một yêu cầu đang thực hiện.</translation>
    </message>
    <message>
        <source>libcurl is not usable.</source>
        <translation>Không dùng được libcurl.</translation>
    </message>
    <message>
        <source>No output file was given.</source>
        <translation>Chưa chỉ định tệp đầu ra.</translation>
    </message>
    <message>
        <source>Cannot create "%1": %2</source>
        <translation>Không thể tạo "%1": %2</translation>
    </message>
    <message>
        <source>Cannot continue "%1": %2</source>
        <translation>Không thể tiếp tục "%1": %2</translation>
    </message>
    <message>
        <source>The transfer could not be started.</source>
        <translation>Không thể bắt đầu truyền.</translation>
    </message>
    <message>
        <source>The server sent more than %1 KB of reply headers.</source>
        <translation>Máy chủ đã gửi hơn %1 KB phần đầu trả lời.</translation>
    </message>
    <message>
        <source>Cannot write the output file: %1</source>
        <translation>Không thể ghi tệp đầu ra: %1</translation>
    </message>
    <message>
        <source>Cannot write "%1": %2</source>
        <translation>Không thể ghi "%1": %2</translation>
    </message>
</context>
<context>
    <name>TListsModel</name>
    <message>
        <source>Files (Total: %1, Selected: %2, New: %3):</source>
        <translation>Tệp (tổng: %1, đã chọn: %2, mới: %3):</translation>
    </message>
    <message>
        <source>Links (Total: %1, Selected: %2):</source>
        <translation>Liên kết (tổng: %1, đã chọn: %2):</translation>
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
        <translation>không thể mở tệp khóa mật khẩu</translation>
    </message>
    <message>
        <source>cannot examine the password key</source>
        <translation>không thể kiểm tra tệp khóa mật khẩu</translation>
    </message>
    <message>
        <source>the password key "%1" is not a regular file</source>
        <translation>tệp khóa mật khẩu "%1" không phải là tệp thông thường</translation>
    </message>
    <message>
        <source>the password key "%1" belongs to another user</source>
        <translation>tệp khóa mật khẩu "%1" thuộc về người dùng khác</translation>
    </message>
    <message>
        <source>the password key "%1" is open to other users (mode %2, must be 0600)</source>
        <translation>tệp khóa mật khẩu "%1" để ngỏ cho người dùng khác (chế độ %2, phải là 0600)</translation>
    </message>
    <message>
        <source>the password key "%1" has the wrong size</source>
        <translation>tệp khóa mật khẩu "%1" có kích thước sai</translation>
    </message>
    <message>
        <source>cannot read the password key "%1"</source>
        <translation>không thể đọc tệp khóa mật khẩu "%1"</translation>
    </message>
    <message>
        <source>cannot create the password key</source>
        <translation>không thể tạo tệp khóa mật khẩu</translation>
    </message>
    <message>
        <source>cannot write the password key</source>
        <translation>không thể ghi tệp khóa mật khẩu</translation>
    </message>
    <message>
        <source>the encryption library cannot be initialised</source>
        <translation>không thể khởi tạo thư viện mã hóa</translation>
    </message>
    <message>
        <source>there is no password key "%1"</source>
        <translation>không có tệp khóa mật khẩu "%1"</translation>
    </message>
    <message>
        <source>the password key "%1" vanished</source>
        <translation>tệp khóa mật khẩu "%1" đã biến mất</translation>
    </message>
    <message>
        <source>no password key is available</source>
        <translation>không có tệp khóa mật khẩu nào</translation>
    </message>
</context>
<context>
    <name>Uninstall</name>
    <message>
        <source>Brivv! was removed from %1.</source>
        <translation>Đã gỡ Brivv! khỏi %1.</translation>
    </message>
    <message numerus="yes">
        <source>The newest installation of Brivv! in %1 was undone. %n more installation(s) there remain and keep Brivv! installed; uninstall again to remove them.</source>
        <translation>
            <numerusform>Đã hoàn tác lần cài đặt Brivv! mới nhất trong %1. Ở đó vẫn còn %n lần cài đặt khác giữ cho Brivv! được cài; hãy gỡ cài đặt lần nữa để xóa chúng.</numerusform>
        </translation>
    </message>
    <message>
        <source>Uninstall Brivv!</source>
        <translation>Gỡ cài đặt Brivv!</translation>
    </message>
    <message numerus="yes">
        <source>Brivv! was installed %n times in %1. Undo the newest installation?</source>
        <translation>
            <numerusform>Brivv! đã được cài %n lần trong %1. Hoàn tác lần cài đặt mới nhất?</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove Brivv! and all of its components from %1?</source>
        <translation>Gỡ Brivv! và mọi thành phần của nó khỏi %1?</translation>
    </message>
</context>
<context>
    <name>brivv-cli</name>
    <message>
        <source>the bookmark file could not be read: %1</source>
        <translation>không đọc được tệp dấu trang: %1</translation>
    </message>
    <message>
        <source>there is no bookmark file "%1"</source>
        <translation>không có tệp dấu trang "%1"</translation>
    </message>
    <message>
        <source>%1: %2; only the lines before it were read</source>
        <translation>%1: %2; chỉ các dòng trước đó được đọc</translation>
    </message>
    <message>
        <source>no bookmark or folder at "%1"</source>
        <translation>không có dấu trang hay thư mục nào tại "%1"</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> và %1 mục khác</translation>
    </message>
    <message>
        <source>"%1" names %2 bookmarks or folders: %3; give one of these paths</source>
        <translation>"%1" ứng với %2 dấu trang hoặc thư mục: %3; hãy dùng một trong các đường dẫn này</translation>
    </message>
    <message>
        <source>"%1" is a folder, not a bookmark</source>
        <translation>"%1" là thư mục, không phải dấu trang</translation>
    </message>
    <message>
        <source>the bookmark "%1" has no address</source>
        <translation>dấu trang "%1" không có địa chỉ</translation>
    </message>
    <message>
        <source>option %1 needs a value</source>
        <translation>tùy chọn %1 cần một giá trị</translation>
    </message>
    <message>
        <source>--get takes new or all</source>
        <translation>--get nhận new hoặc all</translation>
    </message>
    <message>
        <source>--types takes a comma-separated list such as ZIP,JPG,-GIF</source>
        <translation>--types nhận một danh sách cách nhau bằng dấu phẩy, chẳng hạn ZIP,JPG,-GIF</translation>
    </message>
    <message>
        <source>--on-timeout takes retry, skip or abort</source>
        <translation>--on-timeout nhận retry, skip hoặc abort</translation>
    </message>
    <message>
        <source>--timeout takes a number of seconds from 1 to 86400</source>
        <translation>--timeout nhận số giây từ 1 đến 86400</translation>
    </message>
    <message>
        <source>--parallel takes a number of downloads from 1 to 64</source>
        <translation>--parallel nhận số lượt tải từ 1 đến 64</translation>
    </message>
    <message>
        <source>--wait takes a number of seconds from 0 to 600</source>
        <translation>--wait nhận số giây từ 0 đến 600</translation>
    </message>
    <message>
        <source>--format takes tsv or json</source>
        <translation>--format nhận tsv hoặc json</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>tùy chọn không rõ %1</translation>
    </message>
    <message>
        <source>a command is missing</source>
        <translation>thiếu lệnh</translation>
    </message>
    <message>
        <source>bookmarks takes no ADDRESS</source>
        <translation>bookmarks không nhận ADDRESS</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation>lệnh không rõ %1</translation>
    </message>
    <message>
        <source>the ADDRESS is missing</source>
        <translation>thiếu ADDRESS</translation>
    </message>
    <message>
        <source>only one ADDRESS is taken</source>
        <translation>chỉ nhận một ADDRESS</translation>
    </message>
    <message>
        <source>--all belongs to get</source>
        <translation>--all chỉ dùng với get</translation>
    </message>
    <message>
        <source>--get belongs to follow</source>
        <translation>--get chỉ dùng với follow</translation>
    </message>
    <message>
        <source>--select belongs to get and follow</source>
        <translation>--select chỉ dùng với get và follow</translation>
    </message>
    <message>
        <source>warning: --insecure: certificates are not checked in this run; anyone between you and the server can read and change what you fetch</source>
        <translation>cảnh báo: --insecure: chứng chỉ không được kiểm tra trong lần chạy này; bất kỳ ai ở giữa bạn và máy chủ đều có thể đọc và thay đổi những gì bạn tải về</translation>
    </message>
    <message>
        <source>the stored login was refused; trying the one of --user</source>
        <translation>thông tin đăng nhập đã lưu bị từ chối; đang thử thông tin của --user</translation>
    </message>
    <message>
        <source>page %1: %2</source>
        <translation>trang %1: %2</translation>
    </message>
    <message>
        <source>not tried: the downloads stopped before it</source>
        <translation>chưa thử: các lượt tải đã dừng trước đó</translation>
    </message>
    <message>
        <source>Try 'brivv-cli --help' for more information.</source>
        <translation>Hãy chạy 'brivv-cli --help' để biết thêm thông tin.</translation>
    </message>
    <message>
        <source>%1 (using defaults)</source>
        <translation>%1 (dùng giá trị mặc định)</translation>
    </message>
    <message>
        <source>the save-to directory "%1" does not exist</source>
        <translation>thư mục lưu "%1" không tồn tại</translation>
    </message>
    <message>
        <source>the credentials were not saved: %1</source>
        <translation>chưa lưu được thông tin đăng nhập: %1</translation>
    </message>
    <message>
        <source>login asked by %1, realm %2: not answered; the credentials of the command line are for %3 only</source>
        <translation>%1 yêu cầu đăng nhập, vùng %2: không trả lời; thông tin đăng nhập trên dòng lệnh chỉ dành cho %3</translation>
    </message>
    <message>
        <source>Login for host %1, realm %2
Username: </source>
        <translation>Đăng nhập vào máy chủ %1, vùng %2
Tên người dùng: </translation>
    </message>
    <message>
        <source>Password for %1@%2: </source>
        <translation>Mật khẩu cho %1@%2: </translation>
    </message>
    <message>
        <source>Brivv! has timeout waiting for the server to respond.</source>
        <translation>Brivv! đã hết thời gian chờ máy chủ phản hồi.</translation>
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
        <translation>Cách dùng: brivv-cli COMMAND [tùy chọn] ADDRESS
           brivv-cli retry [tùy chọn] FILE
           brivv-cli bookmarks [--format json]
Liệt kê các liên kết và tệp của một trang web, tải các tệp của trang về, hoặc đi theo các
liên kết của trang.

Lệnh (COMMAND):
  list     lấy trang; in danh sách tệp, rồi danh sách liên kết của trang
  text     lấy trang; in văn bản của trang
  get      lấy trang; tải về các tệp mới (tệp thuộc kiểu đã chọn mà chưa có trong thư
           mục lưu)
  follow   lấy trang; đi theo các liên kết cùng máy chủ của trang, từng trang một; rồi in
           các danh sách đã gom, hoặc tải về các tệp đã gom khi có --get
  retry    tải lại các tệp của một báo cáo (--report) không kết thúc là done hay
           present, với các tùy chọn của lần chạy đó, vào thư mục lưu của nó; rồi ghi
           kết quả mới của các tệp đó vào FILE (chỉ nhận --user, --password-file,
           --config-dir và -q)
  bookmarks  in các dấu trang của cửa sổ Brivv ($XDG_DATA_HOME/brivv/Bookmark.txt)
  --help, --version

Tùy chọn (chỉ cho lần chạy này; không điều gì ở đây được lưu lại):
  -d, --save-to DIR        thư mục lưu (mặc định: thư mục Brivv dùng lần cuối, nếu không
                           thì thư mục tải về của bạn)
      --all                get: tải về mọi tệp thuộc kiểu đã chọn, kể cả tệp đã có; tệp
                           hiện có được giữ và tệp mới nhận một tên đánh số ("a-0001.zip"),
                           trừ khi có --overwrite
      --select TEXT        get: chỉ tải các tệp có tên, địa chỉ hoặc mô tả chứa TEXT
                           (không phân biệt chữ hoa/thường); follow: chỉ đi theo các liên
                           kết khớp
      --get new|all        follow: sau đó tải về các tệp đã gom (mới hoặc tất cả)
      --types LIST         các kiểu tệp, cách nhau bằng dấu phẩy; dấu "-" đứng trước là
                           kiểu không chọn: ZIP,JPG,-GIF (mặc định: các kiểu tệp của Brivv)
      --overwrite          một lần tải có thể thay thế tệp cục bộ cùng tên
      --accumulate         giữ các danh sách khi hiển thị một trang mới của cùng trang web
      --show-tags          văn bản trang hiển thị cả các thẻ
      --no-linked-images   ảnh nằm trong liên kết không được coi là đích
      --selected-types-only  tệp thuộc kiểu không chọn bị bỏ khỏi danh sách tệp
      --user NAME          trả lời yêu cầu đăng nhập bằng tên người dùng này; mật khẩu lấy
                           từ --password-file FILE, nếu không thì từ $BRIVV_PASSWORD, nếu
                           không nữa thì hỏi; chỉ trả lời các yêu cầu đăng nhập theo giao
                           thức, máy chủ và cổng của ADDRESS
      --password-file FILE tệp có dòng đầu tiên là mật khẩu
      --on-timeout retry|skip|abort   cách trả lời khi máy chủ ngừng phản hồi (mặc định skip)
      --timeout SECONDS    số giây không có phản hồi trước khi áp dụng --on-timeout
                           (mặc định 20)
      --parallel N         tải tối đa N tệp, hoặc lấy tối đa N trang khi follow, cùng lúc,
                           từ 1 đến 64 (mặc định: thiết lập "Số lượt tải về cùng lúc", là 1
                           nếu chưa đổi); tới máy chủ hỗ trợ HTTP/2 chúng đi dưới dạng các
                           luồng của một kết nối, tới máy chủ khác qua tối đa 8 kết nối
      --ca-certificate FILE  tin cậy các chứng chỉ của FILE (PEM) thay cho của hệ thống
                           (mặc định: thiết lập "CACertificateFile", nếu không thì
                           $SSL_CERT_FILE)
      --ca-directory DIR   tin cậy các chứng chỉ đã băm của DIR thay cho của hệ thống
                           (mặc định: thiết lập, nếu không thì $SSL_CERT_DIR)
      --insecure           chấp nhận mọi chứng chỉ trong lần chạy này (có cảnh báo)
      --wait SECONDS       thời gian nghỉ giữa hai yêu cầu tới cùng máy chủ, từ 0 đến 600
                           (mặc định 0)
      --cookies FILE       gửi các cookie của FILE, một tệp cookies.txt kiểu Netscape như
                           các tiện ích xuất của trình duyệt ghi ra, tới đúng nơi của chúng
                           (mặc định: thiết lập "Tệp cookie", không có nếu chưa đặt); dòng
                           nào không phải cookie sẽ bị bỏ qua kèm cảnh báo nêu số dòng. Các
                           cookie do máy chủ đặt được giữ trong suốt lần chạy
      --save-cookies FILE  khi kết thúc, ghi mọi cookie của lần chạy vào FILE (cùng định
                           dạng, chế độ 0600, thay thế toàn bộ FILE); kể cả khi không có
                           --cookies
      --limit-rate RATE    nhận tối đa RATE byte mỗi giây, tính chung mọi lượt tải: 500,
                           200k (k = 1024), 1.5M (M = 1024 k); 0 là không giới hạn (mặc
                           định: thiết lập "Giới hạn băng thông", không có nếu chưa đặt)
      --config-dir DIR     thư mục thiết lập (mặc định $XDG_CONFIG_HOME/brivv)
      --format tsv|json    định dạng danh sách (mặc định tsv); bookmarks: json hoặc danh
                           sách thụt lề (tsv)
      --keep-partial       lần tải bị lỗi, bị hủy (Ctrl+C) hoặc bị bỏ qua sau khi quá thời
                           gian chờ sẽ giữ phần đã nhận thành NAME.part, để một lần get sau
                           tải tiếp (mặc định: phần của lần tải lỗi bị xóa; với Ctrl+C và
                           khi bỏ qua thì hỏi trên terminal, không có terminal thì xóa)
      --no-resume          get: tệp có NAME.part do lần chạy trước giữ lại được tải lại từ
                           byte đầu tiên, thay thế NAME.part (mặc định: chỉ yêu cầu phần
                           còn lại, và nối thêm khi máy chủ gửi đúng phần còn lại của cùng
                           tệp đó; nếu không thì tự bắt đầu lại)
      --report FILE        get, follow: khi kết thúc, ghi báo cáo của lần chạy vào FILE
                           (kể cả khi bị hủy, Ctrl+C, hoặc bị dừng bởi tín hiệu): lệnh, các
                           tùy chọn, các trang, và từng tệp với kết quả (done, present,
                           failed, skipped, cancelled, not tried), lý do và trạng thái HTTP,
                           ở dạng JSON (xem phần Báo cáo bên dưới)
  -q, --quiet              không hiển thị tiến trình

Đầu ra: list và follow in mỗi mục một dòng:
  file TAB new|present|unchecked TAB tên TAB mô tả TAB địa chỉ
  link TAB - TAB tên TAB mô tả TAB địa chỉ
(dấu gạch ngược được viết là \\, TAB là \t, xuống dòng là \n, về đầu dòng là \r, mọi byte
khác từ 0x00 đến 0x1F là \xHH, chẳng hạn \x1b cho ESC).
get và follow --get in đường dẫn cục bộ đầy đủ của từng tệp đã tải về. Một lần tải được ghi
thành NAME.part và chỉ nhận tên thật khi đã về đầy đủ với mã 200, nên tệp mang tên thật
của nó luôn là tệp hoàn chỉnh (với --overwrite, tệp cũ chỉ bị thay thế vào lúc đó).
Thông tin đăng nhập đã nhập được giữ lại, ở dạng mã hóa, cho lần chạy sau.

Dấu trang: bookmarks in mỗi nút một dòng, thụt vào hai khoảng trắng cho mỗi cấp: thư mục là
tên của nó kèm "/", dấu trang là #N (vị trí của nó trong thư mục), một TAB và địa chỉ của
nó, thoát ký tự như trên. --format json cho ra {"bookmarks": [...]} với thư mục ở dạng
{"type": "folder", "name": ..., "children": [...]} và dấu trang ở dạng {"type":
"bookmark", "address": ...}; một byte không thuộc UTF-8 hợp lệ được coi là ký tự có giá trị
của nó (Latin-1: byte 0xE9 thành U+00E9), nên đầu ra luôn là UTF-8 hợp lệ.
@PATH thay cho địa chỉ của một dấu trang ở bất cứ đâu cần ADDRESS:
  brivv-cli list @Bookmarks/News/#2
  brivv-cli get @Bookmarks/News/http://example.org/today.html
PATH đi từ một thư mục cấp cao nhất xuống, các phần cách nhau bằng "/"; một phần là tên thư
mục, địa chỉ dấu trang, hoặc #N, nút thứ N của cấp đó (#N luôn là vị trí, không bao giờ là
tên). Tên được so sánh từng byte và có thể chứa "/": đường dẫn khớp với hơn một nút sẽ bị
từ chối, kèm đường dẫn #N của từng nút. Dòng hỏng trong tệp được báo trên đầu ra lỗi chuẩn
và các nút trước nó vẫn được dùng. brivv-cli không bao giờ ghi vào tệp dấu trang.

Báo cáo: một đối tượng JSON {"version": 1, "command": "get" hoặc "follow", "options": [các
tùy chọn của lần chạy như đã cho], "save_to": thư mục lưu dạng tuyệt đối, "cancelled": true
hoặc false, "pages": [{"address", "outcome", "reason", "status"}], "entries": [{"name",
"address", "local_path", "bytes", "outcome", "reason", "status"}], "totals": {"entries",
"done", "present", "failed", "skipped", "cancelled", "not tried", "bytes"}}. "status" là
trạng thái HTTP của phản hồi cuối cùng (0: không có phản hồi nào); "bytes" là kích thước của
tệp đã xong, hoặc phần đã nhận được. Một phiên bản Brivv sau này nếu đổi định dạng sẽ đổi
"version".

Mã thoát: 0 xong; 1 xong, nhưng không lưu được cookie (--save-cookies); 2 dùng sai; 3 trang,
hoặc một trang được đi theo, không lấy được, bị quá thời gian chờ, bị chuyển hướng ở yêu cầu
thứ hai, hoặc kết thúc với mã khác 200 (được nêu trên đầu ra lỗi chuẩn); 4 một lần tải bị
lỗi, quá thời gian chờ hoặc bị bỏ qua (các tệp được nêu trên đầu ra lỗi chuẩn kèm lý do);
5 đã hủy (Ctrl+C); 6 tệp dấu trang không có hoặc không đọc được; 7 không có dấu trang tại
@PATH; 8 @PATH khớp với hơn một nút; 9 @PATH là thư mục hoặc dấu trang không có địa chỉ;
10 bookmarks đã in các nút trước một dòng hỏng; 11 tệp báo cáo FILE của retry không có,
không đọc được hoặc không phải là báo cáo (lý do được nêu trên đầu ra lỗi chuẩn), hoặc không
ghi được báo cáo của --report hay của retry.
Không lấy gì thêm sau mã thoát từ 6 đến 9, cũng như sau một báo cáo không đọc được.

Ví dụ: tải các tệp ZIP của một trang liệt kê thư mục về ~/zips:
  brivv-cli get --types ZIP -d ~/zips http://example.org/files/
</translation>
    </message>
    <message>
        <source>retry takes the options of its report; %1 cannot be given to it</source>
        <translation>retry dùng các tùy chọn của báo cáo; không thể đưa %1 cho nó</translation>
    </message>
    <message>
        <source>retry saves into the folder its report names, and rewrites that report</source>
        <translation>retry lưu vào thư mục mà báo cáo của nó ghi, và ghi lại chính báo cáo đó</translation>
    </message>
    <message>
        <source>the report FILE is missing</source>
        <translation>thiếu tệp báo cáo FILE</translation>
    </message>
    <message>
        <source>only one report FILE is taken</source>
        <translation>chỉ nhận một tệp báo cáo FILE</translation>
    </message>
    <message>
        <source>--report belongs to get and follow</source>
        <translation>--report chỉ dùng cho get và follow</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) not downloaded:</source>
        <translation>
            <numerusform>%n tệp chưa tải về được:</numerusform>
        </translation>
    </message>
    <message>
        <source>the cookies cannot be saved as "%1": it is a folder</source>
        <translation>không lưu được cookie thành "%1": đó là một thư mục</translation>
    </message>
    <message>
        <source>the cookies cannot be saved as "%1": its folder does not exist</source>
        <translation>không lưu được cookie thành "%1": thư mục của nó không tồn tại</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>không có tệp này</translation>
    </message>
    <message>
        <source>not a report brivv-cli can retry</source>
        <translation>không phải là báo cáo mà brivv-cli có thể thử lại</translation>
    </message>
    <message>
        <source>its options hold more than the options of a run</source>
        <translation>các tùy chọn của nó chứa nhiều hơn các tùy chọn của một lần chạy</translation>
    </message>
    <message>
        <source>the report could not be written</source>
        <translation>không thể ghi báo cáo</translation>
    </message>
    <message>
        <source>nothing to retry: every file of the report is done or present</source>
        <translation>không có gì để thử lại: mọi tệp trong báo cáo đều đã xong hoặc đã có</translation>
    </message>
</context>
<context>
    <name>brivv::TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Giới thiệu</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Phiên bản %1</translation>
    </message>
    <message>
        <source>Free software from the Brivv! makers.</source>
        <translation>Phần mềm tự do của những người làm ra Brivv!.</translation>
    </message>
    <message>
        <source>Written by:</source>
        <translation>Tác giả:</translation>
    </message>
    <message>
        <source>The Brivv! Team</source>
        <translation>Nhóm Brivv!</translation>
    </message>
    <message>
        <source>Pictures by:</source>
        <translation>Hình ảnh:</translation>
    </message>
    <message>
        <source>Tested by:</source>
        <translation>Kiểm thử:</translation>
    </message>
    <message>
        <source>The help is in English.</source>
        <translation>Trợ giúp chỉ có bằng tiếng Anh.</translation>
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
        <translation>Đăng nhập</translation>
    </message>
    <message>
        <source>Enter Username and Password for:</source>
        <translation>Nhập tên người dùng và mật khẩu cho:</translation>
    </message>
    <message>
        <source>&amp;Username:</source>
        <translation>&amp;Tên người dùng:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Mật khẩu:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Hủy</translation>
    </message>
    <message>
        <source>Realm: %1</source>
        <translation>Vùng: %1</translation>
    </message>
    <message>
        <source>Host: %1</source>
        <translation>Máy chủ: %1</translation>
    </message>
</context>
<context>
    <name>brivv::TBookmarksDlg</name>
    <message>
        <source>Bookmarks</source>
        <translation>Dấu trang</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>Thư mục &amp;mới</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Xóa</translation>
    </message>
    <message>
        <source>Go!</source>
        <translation>Đi!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>Delete: "%1"?</source>
        <translation>Xóa "%1"?</translation>
    </message>
</context>
<context>
    <name>brivv::TDesktopNotifier</name>
    <message>
        <source>Show Brivv!</source>
        <translation>Hiện Brivv!</translation>
    </message>
</context>
<context>
    <name>brivv::TEntryListModel</name>
    <message>
        <source>Downloading now</source>
        <translation>Đang tải về</translation>
    </message>
    <message>
        <source>New, partly downloaded</source>
        <translation>Mới, đã tải một phần</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Mới</translation>
    </message>
    <message>
        <source>Type not checked</source>
        <translation>Kiểu chưa chọn</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Đã có</translation>
    </message>
    <message>
        <source>Partly downloaded: %1.part is kept, a download continues it</source>
        <translation>Đã tải một phần: giữ %1.part, lần tải sau sẽ tải tiếp</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Liên kết</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Tệp</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Mô tả</translation>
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
        <translation>Không đọc được mục lục trợ giúp "%1".</translation>
    </message>
    <message>
        <source>Brivv! Help</source>
        <translation>Trợ giúp Brivv!</translation>
    </message>
    <message>
        <source>%1 Brivv looks for its help pages in share/brivv/help beside the folder of the program.</source>
        <translation>%1 Brivv tìm các trang trợ giúp trong share/brivv/help bên cạnh thư mục của chương trình.</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Quay lại</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>T&amp;iến</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Nội dung</translation>
    </message>
    <message>
        <source>Type a word to look for</source>
        <translation>Gõ một từ để tìm</translation>
    </message>
    <message>
        <source>&amp;Type a word or a part of one:</source>
        <translation>&amp;Gõ một từ hoặc một phần của từ:</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Mục lục</translation>
    </message>
</context>
<context>
    <name>brivv::THistoryDlg</name>
    <message>
        <source>History</source>
        <translation>Lịch sử</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>brivv::TMainForm</name>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Quay lại</translation>
    </message>
    <message>
        <source>Go Back to the Previous URL</source>
        <translation>Quay lại URL trước</translation>
    </message>
    <message>
        <source>Fo&amp;ward</source>
        <translation>T&amp;iến</translation>
    </message>
    <message>
        <source>Go Foward to the Next URL</source>
        <translation>Tiến tới URL sau</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Mới</translation>
    </message>
    <message>
        <source>Get New Files</source>
        <translation>Tải các tệp mới</translation>
    </message>
    <message>
        <source>&amp;Selected</source>
        <translation>Đã chọ&amp;n</translation>
    </message>
    <message>
        <source>Get Selected Files</source>
        <translation>Tải các tệp đã chọn</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>Tất &amp;cả</translation>
    </message>
    <message>
        <source>Get All Files</source>
        <translation>Tải tất cả các tệp</translation>
    </message>
    <message>
        <source>&amp;Deselect</source>
        <translation>&amp;Bỏ chọn</translation>
    </message>
    <message>
        <source>Deselect All Files</source>
        <translation>Bỏ chọn mọi tệp</translation>
    </message>
    <message>
        <source>Selec&amp;ted</source>
        <translation>Đã c&amp;họn</translation>
    </message>
    <message>
        <source>Follow All Selected Links</source>
        <translation>Đi theo mọi liên kết đã chọn</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tất cả</translation>
    </message>
    <message>
        <source>Follow All Local Links</source>
        <translation>Đi theo mọi liên kết nội bộ</translation>
    </message>
    <message>
        <source>Sa&amp;ve To</source>
        <translation>Lưu &amp;vào</translation>
    </message>
    <message>
        <source>Save To Location</source>
        <translation>Nơi lưu</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>Tù&amp;y chọn</translation>
    </message>
    <message>
        <source>Edit Options</source>
        <translation>Sửa tùy chọn</translation>
    </message>
    <message>
        <source>&amp;Location (URL):</source>
        <translation>Địa chỉ (&amp;URL):</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Go! to URL</source>
        <translation>Đi tới URL</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Clear URLs</source>
        <translation>Xóa các URL</translation>
    </message>
    <message>
        <source>HTML Text Only:</source>
        <translation>Chỉ văn bản HTML:</translation>
    </message>
    <message>
        <source>Save To Location:</source>
        <translation>Nơi lưu:</translation>
    </message>
    <message>
        <source>Links:</source>
        <translation>Liên kết:</translation>
    </message>
    <message>
        <source>Files:</source>
        <translation>Tệp:</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Tệp</translation>
    </message>
    <message>
        <source>New Brivv!</source>
        <comment>File menu</comment>
        <translation>Brivv! mới</translation>
    </message>
    <message>
        <source>Open Web &amp;Browser...</source>
        <comment>File menu</comment>
        <translation>Mở &amp;trình duyệt web...</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <comment>File menu</comment>
        <translation>&amp;Làm mới</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <comment>File menu</comment>
        <translation>Tù&amp;y chọn...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <comment>File menu</comment>
        <translation>T&amp;hoát</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Sửa</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <comment>Edit menu</comment>
        <translation>&amp;Chép</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <comment>Edit menu</comment>
        <translation>&amp;Dán</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <comment>Edit menu</comment>
        <translation>Chọn &amp;tất cả</translation>
    </message>
    <message>
        <source>Select &amp;Links...</source>
        <comment>Edit menu</comment>
        <translation>Chọn &amp;liên kết...</translation>
    </message>
    <message>
        <source>Select &amp;Files...</source>
        <comment>Edit menu</comment>
        <translation>Chọn tệ&amp;p...</translation>
    </message>
    <message>
        <source>H&amp;istory</source>
        <translation>&amp;Lịch sử</translation>
    </message>
    <message>
        <source>&amp;Foward</source>
        <comment>History menu</comment>
        <translation>T&amp;iến</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <comment>History menu</comment>
        <translation>&amp;Quay lại</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <comment>History menu</comment>
        <translation>&amp;Xóa</translation>
    </message>
    <message>
        <source>&amp;More...</source>
        <comment>History menu</comment>
        <translation>&amp;Thêm...</translation>
    </message>
    <message>
        <source>Boo&amp;kmarks</source>
        <translation>&amp;Dấu trang</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <comment>Bookmarks menu</comment>
        <translation>&amp;Thêm</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <comment>Bookmarks menu</comment>
        <translation>&amp;Sửa...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Trợ &amp;giúp</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <comment>Help menu</comment>
        <translation>&amp;Nội dung</translation>
    </message>
    <message>
        <source>&amp;Keyword Search</source>
        <comment>Help menu</comment>
        <translation>Tìm theo từ &amp;khóa</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <comment>Help menu</comment>
        <translation>&amp;Giới thiệu...</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <comment>address box menu</comment>
        <translation>&amp;Quay lại</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <comment>address box menu</comment>
        <translation>T&amp;iến</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <comment>address box menu</comment>
        <translation>&amp;Chép</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <comment>address box menu</comment>
        <translation>&amp;Dán</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <comment>address box menu</comment>
        <translation>Chọn &amp;tất cả</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <comment>link list menu</comment>
        <translation>&amp;Quay lại</translation>
    </message>
    <message>
        <source>&amp;Foward</source>
        <comment>link list menu</comment>
        <translation>T&amp;iến</translation>
    </message>
    <message>
        <source>Follow &amp;Selected Links</source>
        <comment>link list menu</comment>
        <translation>Đi theo liên kết đã &amp;chọn</translation>
    </message>
    <message>
        <source>Follow &amp;All Links</source>
        <comment>link list menu</comment>
        <translation>Đi theo &amp;tất cả liên kết</translation>
    </message>
    <message>
        <source>&amp;Properties...</source>
        <comment>link list menu</comment>
        <translation>Thuộc tí&amp;nh...</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <comment>file list menu</comment>
        <translation>&amp;Quay lại</translation>
    </message>
    <message>
        <source>&amp;Foward</source>
        <comment>file list menu</comment>
        <translation>T&amp;iến</translation>
    </message>
    <message>
        <source>Get &amp;New Files</source>
        <comment>file list menu</comment>
        <translation>Tải tệp &amp;mới</translation>
    </message>
    <message>
        <source>Get &amp;Selected Files</source>
        <comment>file list menu</comment>
        <translation>Tải tệp đã &amp;chọn</translation>
    </message>
    <message>
        <source>Get &amp;All Files</source>
        <comment>file list menu</comment>
        <translation>Tải &amp;tất cả tệp</translation>
    </message>
    <message>
        <source>&amp;Deselect Files</source>
        <comment>file list menu</comment>
        <translation>&amp;Bỏ chọn tệp</translation>
    </message>
    <message>
        <source>&amp;Properties...</source>
        <comment>file list menu</comment>
        <translation>Thuộc tí&amp;nh...</translation>
    </message>
    <message>
        <source>The settings could not be saved:<byte value="xd" />%1</source>
        <translation>Không lưu được thiết lập:<byte value="xd" />%1</translation>
    </message>
    <message>
        <source>No web browser could be started to open "%1".</source>
        <translation>Không khởi động được trình duyệt web nào để mở "%1".</translation>
    </message>
    <message>
        <source>Select Links</source>
        <translation>Chọn liên kết</translation>
    </message>
    <message>
        <source>Select Files</source>
        <translation>Chọn tệp</translation>
    </message>
    <message>
        <source>Run Re&amp;port...</source>
        <comment>File menu</comment>
        <translation>&amp;Báo cáo lần chạy...</translation>
    </message>
    <message>
        <source>1 file downloaded</source>
        <translation>Đã tải về 1 tệp</translation>
    </message>
    <message>
        <source>%1 files downloaded</source>
        <translation>Đã tải về %1 tệp</translation>
    </message>
    <message>
        <source>1 page followed</source>
        <translation>Đã đi theo 1 trang</translation>
    </message>
    <message>
        <source>%1 pages followed</source>
        <translation>Đã đi theo %1 trang</translation>
    </message>
    <message>
        <source>, %1 failed</source>
        <translation>, %1 lỗi</translation>
    </message>
    <message>
        <source>The folder "%1" the files were saved to is not there any more.</source>
        <translation>Thư mục "%1" chứa các tệp đã lưu không còn nữa.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Cảnh báo</translation>
    </message>
</context>
<context>
    <name>brivv::TMessageBox</name>
    <message>
        <source>Information</source>
        <translation>Thông tin</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Cảnh báo</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Lỗi</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Xác nhận</translation>
    </message>
</context>
<context>
    <name>brivv::TOptionsDlg</name>
    <message>
        <source>Brivv Options</source>
        <translation>Tùy chọn Brivv</translation>
    </message>
    <message>
        <source>&amp;File Type Extensions:</source>
        <translation>&amp;Kiểu tệp (phần mở rộng):</translation>
    </message>
    <message>
        <source>&amp;Extension:</source>
        <translation>&amp;Phần mở rộng:</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Mới</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Xóa</translation>
    </message>
    <message>
        <source>File Options</source>
        <translation>Tùy chọn tệp</translation>
    </message>
    <message>
        <source>&amp;Overwrite Files of Same Name</source>
        <translation>Ghi đè tệp t&amp;rùng tên</translation>
    </message>
    <message>
        <source>HTML Text Box</source>
        <translation>Ô văn bản HTML</translation>
    </message>
    <message>
        <source>Show &amp;Tags</source>
        <translation>Hiện &amp;thẻ</translation>
    </message>
    <message>
        <source>Show Header &amp;Info</source>
        <translation>Hiện thông t&amp;in phần đầu</translation>
    </message>
    <message>
        <source>File/Link Boxes</source>
        <translation>Ô tệp/liên kết</translation>
    </message>
    <message>
        <source>Show Selected &amp;File Types Only</source>
        <translation>Chỉ hiện &amp;kiểu tệp đã chọn</translation>
    </message>
    <message>
        <source>Show &amp;Linked Images</source>
        <translation>Hiện ảnh có &amp;liên kết</translation>
    </message>
    <message>
        <source>&amp;Accumulate Links and Files</source>
        <translation>&amp;Cộng dồn liên kết và tệp</translation>
    </message>
    <message>
        <source>Brivv Actions</source>
        <translation>Hành động của Brivv</translation>
    </message>
    <message>
        <source>&amp;Minimize Window When Brivving</source>
        <translation>Thu &amp;nhỏ cửa sổ khi đang chạy</translation>
    </message>
    <message>
        <source>&amp;Restore Window When Done</source>
        <translation>Khôi phục cửa sổ khi &amp;xong</translation>
    </message>
    <message>
        <source>&amp;Bark When Done</source>
        <translation>&amp;Sủa khi xong</translation>
    </message>
    <message>
        <source>Play &amp;Sound When Done:</source>
        <translation>Phát âm t&amp;hanh khi xong:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Duyệt...</translation>
    </message>
    <message>
        <source>&amp;Downloads at once:</source>
        <translation>Số lượt tải &amp;về cùng lúc:</translation>
    </message>
    <message>
        <source>the system's certificates</source>
        <translation>chứng chỉ của hệ thống</translation>
    </message>
    <message>
        <source>&amp;Certificates (CA file):</source>
        <translation>Chứng chỉ (tệp C&amp;A):</translation>
    </message>
    <message>
        <source>File Types</source>
        <translation>Kiểu tệp</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Hiển thị</translation>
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
        <translation>Hủy</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Trợ &amp;giúp</translation>
    </message>
    <message>
        <source>Certificates (CA file)</source>
        <translation>Chứng chỉ (tệp CA)</translation>
    </message>
    <message>
        <source>Certificates (*.pem *.crt *.cer);;All files (*)</source>
        <translation>Chứng chỉ (*.pem *.crt *.cer);;Mọi tệp (*)</translation>
    </message>
    <message>
        <source>Sounds (*.wav *.WAV)</source>
        <translation>Âm thanh (*.wav *.WAV)</translation>
    </message>
    <message>
        <source>Sound file not found.</source>
        <translation>Không tìm thấy tệp âm thanh.</translation>
    </message>
    <message>
        <source>Sound file cannot be read.</source>
        <translation>Không đọc được tệp âm thanh.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Lỗi</translation>
    </message>
    <message>
        <source>The settings could not be saved:<byte value="xd" />%1</source>
        <translation>Không lưu được thiết lập:<byte value="xd" />%1</translation>
    </message>
    <message>
        <source>&amp;Notify When Done While Minimized</source>
        <translation>Thông báo khi xong nếu đang th&amp;u nhỏ</translation>
    </message>
    <message>
        <source>no cookies</source>
        <translation>không có cookie</translation>
    </message>
    <message>
        <source>Cookies &amp;file:</source>
        <translation>Tệp c&amp;ookie:</translation>
    </message>
    <message>
        <source>no limit</source>
        <translation>không giới hạn</translation>
    </message>
    <message>
        <source>&amp;Limit rate:</source>
        <translation>Giới hạn &amp;băng thông:</translation>
    </message>
    <message>
        <source>bytes per second (such as 200k or 1.5M)</source>
        <translation>byte mỗi giây (chẳng hạn 200k hoặc 1.5M)</translation>
    </message>
    <message>
        <source>Cookies file</source>
        <translation>Tệp cookie</translation>
    </message>
    <message>
        <source>Cookies (*.txt);;All files (*)</source>
        <translation>Cookie (*.txt);;Mọi tệp (*)</translation>
    </message>
</context>
<context>
    <name>brivv::TRunReportDlg</name>
    <message>
        <source>done</source>
        <translation>xong</translation>
    </message>
    <message>
        <source>present</source>
        <translation>đã có</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>lỗi</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>bỏ qua</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>đã hủy</translation>
    </message>
    <message>
        <source>not tried</source>
        <translation>chưa thử</translation>
    </message>
    <message>
        <source>Run Report</source>
        <translation>Báo cáo lần chạy</translation>
    </message>
    <message>
        <source>Files: %1 done, %2 present, %3 not downloaded</source>
        <translation>Tệp: %1 xong, %2 đã có, %3 chưa tải về</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Kết quả</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Tên</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Lý do</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Trạng thái</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Địa chỉ</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Chép</translation>
    </message>
    <message>
        <source>Retry &amp;Failed</source>
        <translation>Thử lại tệp &amp;lỗi</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
</context>
<context>
    <name>brivv::TSaveToPanes</name>
    <message>
        <source>Progress:</source>
        <translation>Tiến trình:</translation>
    </message>
    <message>
        <source>(Done)</source>
        <translation>(Xong)</translation>
    </message>
    <message>
        <source>&amp;Create Directory</source>
        <comment>file pane menu</comment>
        <translation>&amp;Tạo thư mục</translation>
    </message>
    <message>
        <source>&amp;Move To...</source>
        <comment>file pane menu</comment>
        <translation>&amp;Di chuyển đến...</translation>
    </message>
    <message>
        <source>&amp;Copy To...</source>
        <comment>file pane menu</comment>
        <translation>&amp;Chép đến...</translation>
    </message>
    <message>
        <source>&amp;Delete...</source>
        <comment>file pane menu</comment>
        <translation>&amp;Xóa...</translation>
    </message>
    <message>
        <source>&amp;Properties...</source>
        <comment>file pane menu</comment>
        <translation>Thuộc tí&amp;nh...</translation>
    </message>
    <message>
        <source>&amp;Create Directory...</source>
        <comment>directory pane menu</comment>
        <translation>&amp;Tạo thư mục...</translation>
    </message>
    <message>
        <source>&amp;Delete Directory...</source>
        <comment>directory pane menu</comment>
        <translation>&amp;Xóa thư mục...</translation>
    </message>
    <message>
        <source>&amp;Properties...</source>
        <comment>directory pane menu</comment>
        <translation>Thuộc tí&amp;nh...</translation>
    </message>
    <message>
        <source>Unable to delete directory.<byte value="xd" />No Directory Selected.</source>
        <translation>Không thể xóa thư mục.<byte value="xd" />Chưa chọn thư mục nào.</translation>
    </message>
    <message>
        <source>Unable to delete directory.<byte value="xd" />"%1" holds your home directory.</source>
        <translation>Không thể xóa thư mục.<byte value="xd" />"%1" chứa thư mục nhà của bạn.</translation>
    </message>
    <message>
        <source>Move the Directory "%1" to the Trash?</source>
        <translation>Chuyển thư mục "%1" vào Thùng rác?</translation>
    </message>
    <message>
        <source>Unable to delete directory "%1"</source>
        <translation>Không thể xóa thư mục "%1"</translation>
    </message>
    <message>
        <source>No Files Selected.</source>
        <translation>Chưa chọn tệp nào.</translation>
    </message>
    <message numerus="yes">
        <source>Move the Selected Files (%n) to the Trash?</source>
        <translation>
            <numerusform>Chuyển các tệp đã chọn (%n) vào Thùng rác?</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to move to the Trash:<byte value="xd" />%1</source>
        <translation>Không thể chuyển vào Thùng rác:<byte value="xd" />%1</translation>
    </message>
    <message numerus="yes">
        <source>Move Selected Files (%n)?</source>
        <translation>
            <numerusform>Di chuyển các tệp đã chọn (%n)?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copy Selected Files (%n)?</source>
        <translation>
            <numerusform>Chép các tệp đã chọn (%n)?</numerusform>
        </translation>
    </message>
    <message>
        <source>Select "Move To" Location</source>
        <translation>Chọn nơi "Di chuyển đến"</translation>
    </message>
    <message>
        <source>Select "Copy To" Location</source>
        <translation>Chọn nơi "Chép đến"</translation>
    </message>
    <message>
        <source>Can't Move to the Source Directory</source>
        <translation>Không thể di chuyển vào thư mục nguồn</translation>
    </message>
    <message>
        <source>Can't Copy to the Source Directory</source>
        <translation>Không thể chép vào thư mục nguồn</translation>
    </message>
    <message>
        <source>The file "%1" exists in "%2".<byte value="xd" />Replace it?</source>
        <translation>Tệp "%1" đã có trong "%2".<byte value="xd" />Thay thế nó?</translation>
    </message>
    <message>
        <source>Unable to move:<byte value="xd" />%1</source>
        <translation>Không thể di chuyển:<byte value="xd" />%1</translation>
    </message>
    <message>
        <source>Unable to copy:<byte value="xd" />%1</source>
        <translation>Không thể chép:<byte value="xd" />%1</translation>
    </message>
</context>
<context>
    <name>brivv::TSearchDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Hộp thoại</translation>
    </message>
    <message>
        <source>Text to &amp;Find:</source>
        <translation>&amp;Văn bản cần tìm:</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Tìm trong:</translation>
    </message>
    <message>
        <source>F&amp;ile List</source>
        <translation>Danh sách &amp;tệp</translation>
    </message>
    <message>
        <source>&amp;Description</source>
        <translation>&amp;Mô tả</translation>
    </message>
    <message>
        <source>&amp;URL List</source>
        <translation>Danh sách &amp;URL</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Tùy chọn:</translation>
    </message>
    <message>
        <source>Unselect &amp;All Before Search</source>
        <translation>&amp;Bỏ chọn tất cả trước khi tìm</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>L&amp;ink List</source>
        <translation>Danh sách &amp;liên kết</translation>
    </message>
</context>
<context>
    <name>brivv::TSelectDirDlg</name>
    <message>
        <source>New Directory</source>
        <translation>Thư mục mới</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Thư mục</translation>
    </message>
    <message>
        <source>Unable to create Directory: %1</source>
        <translation>Không thể tạo thư mục: %1</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Chọn thư mục</translation>
    </message>
    <message>
        <source>&amp;Drive:</source>
        <translation>Ổ đĩ&amp;a:</translation>
    </message>
    <message>
        <source>D&amp;irectories:</source>
        <translation>&amp;Thư mục:</translation>
    </message>
    <message>
        <source>&amp;Files:</source>
        <translation>Tệ&amp;p:</translation>
    </message>
    <message>
        <source>&amp;New Directory</source>
        <translation>Thư mục &amp;mới</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Hủy</translation>
    </message>
</context>
<context>
    <name>brivv::TSplashFm</name>
    <message>
        <source>Creating Main Form...</source>
        <translation>Đang tạo cửa sổ chính...</translation>
    </message>
    <message>
        <source>Reading Setup File...</source>
        <translation>Đang đọc tệp thiết lập...</translation>
    </message>
    <message>
        <source>Loading Brivv...</source>
        <translation>Đang nạp Brivv...</translation>
    </message>
    <message>
        <source>Done!  Let's Go Brivv!</source>
        <translation>Xong!  Bắt đầu Brivv nào!</translation>
    </message>
    <message>
        <source>Creating About Form...</source>
        <translation>Đang tạo cửa sổ Giới thiệu...</translation>
    </message>
</context>
<context>
    <name>brivv::TTimeoutDlg</name>
    <message>
        <source>Error</source>
        <translation>Lỗi</translation>
    </message>
    <message>
        <source>Brivv! has timeout waiting for the server to respond.</source>
        <translation>Brivv! đã hết thời gian chờ máy chủ phản hồi.</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Thử lại</translation>
    </message>
    <message>
        <source>&amp;Skip</source>
        <translation>&amp;Bỏ qua</translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation>&amp;Hủy bỏ</translation>
    </message>
    <message numerus="yes">
        <source>&amp;Skip (%n secs)</source>
        <translation>
            <numerusform>&amp;Bỏ qua (%n giây)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>brivv::setup::Installer</name>
    <message>
        <source>not a usable absolute path: %1</source>
        <translation>không phải là đường dẫn tuyệt đối dùng được: %1</translation>
    </message>
    <message>
        <source>%1 exists and is not a link; left as it is</source>
        <translation>%1 đã tồn tại và không phải là liên kết; giữ nguyên</translation>
    </message>
    <message>
        <source>the installation archive holds an unsafe link: %1</source>
        <translation>gói cài đặt chứa một liên kết không an toàn: %1</translation>
    </message>
    <message>
        <source>%1 exists and was not installed by this setup program; choose another destination or remove it</source>
        <translation>%1 đã tồn tại và không do chương trình cài đặt này cài; hãy chọn nơi cài khác hoặc xóa nó đi</translation>
    </message>
    <message>
        <source>Brivv! needs shared libraries that this system lacks: %1.</source>
        <translation>Brivv! cần các thư viện dùng chung mà hệ thống này còn thiếu: %1.</translation>
    </message>
    <message>
        <source>Install them with:
    sudo apt install %1
then run the setup program again.</source>
        <translation>Hãy cài chúng bằng:
    sudo apt install %1
rồi chạy lại chương trình cài đặt.</translation>
    </message>
    <message>
        <source>No package is known for %1.</source>
        <translation>Không biết gói nào cung cấp %1.</translation>
    </message>
    <message>
        <source>The group "Libraries" brings %1: include it on the components page.</source>
        <translation>Nhóm "Thư viện" mang theo %1: hãy chọn nhóm này ở trang thành phần.</translation>
    </message>
    <message>
        <source>Nothing was installed.</source>
        <translation>Chưa cài gì cả.</translation>
    </message>
    <message>
        <source>no installation of Brivv! was found in %1</source>
        <translation>không tìm thấy bản cài đặt Brivv! nào trong %1</translation>
    </message>
</context>
<context>
    <name>brivv::setup::TForm1</name>
    <message>
        <source>Installation aborted by the user</source>
        <translation>Người dùng đã hủy cài đặt</translation>
    </message>
    <message>
        <source>Brivv! Install</source>
        <translation>Cài đặt Brivv!</translation>
    </message>
    <message>
        <source>Brivv! harvests the files of web pages.</source>
        <translation>Brivv! thu thập các tệp của trang web.</translation>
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
        <translation>không rõ</translation>
    </message>
    <message>
        <source>Brivv! Install</source>
        <translation>Cài đặt Brivv!</translation>
    </message>
    <message>
        <source>Setup complete</source>
        <translation>Cài đặt hoàn tất</translation>
    </message>
    <message>
        <source>The software has been properly installed. You may start the software by clicking on the icon.</source>
        <translation>Phần mềm đã được cài đặt đúng cách. Bạn có thể khởi động phần mềm bằng cách nhấn vào biểu tượng.</translation>
    </message>
    <message>
        <source>Setup incomplete</source>
        <translation>Cài đặt chưa hoàn tất</translation>
    </message>
    <message>
        <source>This software has not been properly installed and will not work correctly if you try to use it.</source>
        <translation>Phần mềm này chưa được cài đặt đúng cách và sẽ không hoạt động đúng nếu bạn dùng nó.</translation>
    </message>
    <message>
        <source>&lt; Previous</source>
        <translation>&lt; Trước</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation>Tiếp &gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Chào mừng</translation>
    </message>
    <message>
        <source>This program will install the software on your computer.</source>
        <translation>Chương trình này sẽ cài đặt phần mềm vào máy tính của bạn.</translation>
    </message>
    <message>
        <source>It is strongly recommended that you exit all Windows programs before running this setup. If you need to close any programs, click Cancel to quit the setup and then close the programs.</source>
        <translation>Chúng tôi đặc biệt khuyên bạn thoát mọi chương trình Windows trước khi chạy trình cài đặt này. Nếu cần đóng chương trình nào, hãy nhấn Hủy để thoát trình cài đặt rồi đóng các chương trình đó.</translation>
    </message>
    <message>
        <source>Click Next to continue with the installation.</source>
        <translation>Nhấn Tiếp để tiếp tục cài đặt.</translation>
    </message>
    <message>
        <source>Select components to install</source>
        <translation>Chọn các thành phần cần cài đặt</translation>
    </message>
    <message>
        <source>Select the components you want to install, clear the components you do not want to install. Double click on a group to see all of its subgroups.</source>
        <translation>Chọn các thành phần bạn muốn cài đặt, bỏ chọn các thành phần bạn không muốn cài đặt. Nhấn đúp vào một nhóm để xem mọi nhóm con của nó.</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Nhóm</translation>
    </message>
    <message>
        <source>Include</source>
        <translation>Bao gồm</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Kích thước</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Chính</translation>
    </message>
    <message>
        <source>The program, the terminal program, the help pages and the uninstaller. Always installed.</source>
        <translation>Chương trình, chương trình dòng lệnh, các trang trợ giúp và trình gỡ cài đặt. Luôn được cài đặt.</translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>Thư viện</translation>
    </message>
    <message>
        <source>Destination Directory</source>
        <translation>Thư mục đích</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Duyệt...</translation>
    </message>
    <message>
        <source>Copying installation files</source>
        <translation>Đang chép các tệp cài đặt</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Đang xử lý</translation>
    </message>
    <message>
        <source>File progress</source>
        <translation>Tiến trình tệp</translation>
    </message>
    <message>
        <source>Total progress</source>
        <translation>Tổng tiến trình</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Hoàn tất</translation>
    </message>
    <message>
        <source>The shared libraries of the HTTP component (libcurl, libsodium and what they need) that this system lacks, installed in the destination's lib folder: %1 of %2.</source>
        <translation>Các thư viện dùng chung của thành phần HTTP (libcurl, libsodium và những gì chúng cần) mà hệ thống này còn thiếu, được cài vào thư mục lib của nơi cài đặt: %1 trên %2.</translation>
    </message>
    <message>
        <source>Space required: %1    Space available: %2</source>
        <translation>Dung lượng cần: %1    Dung lượng trống: %2</translation>
    </message>
    <message>
        <source>Installed in %1.</source>
        <translation>Đã cài đặt vào %1.</translation>
    </message>
</context>
</TS>