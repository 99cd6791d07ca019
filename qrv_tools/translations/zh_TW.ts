<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>About</name>
    <message>
        <source>About</source>
        <extracomment>Window title of the About box</extracomment>
        <translation>關於</translation>
    </message>
    <message>
        <source>Sprite sheet packer</source>
        <extracomment>Shown under the program&apos;s name in the About picture</extracomment>
        <translation>Sprite Sheet 打包工具</translation>
    </message>
    <message>
        <source>Version</source>
        <extracomment>Shown in the About picture before the version number</extracomment>
        <translation>版本</translation>
    </message>
</context>
<context>
    <name>AstcCpuSupport</name>
    <message>
        <source>The CPU of this computer does not support the AVX2 instruction set, which is required for reading and writing ASTC textures.</source>
        <translation>這部電腦的處理器不支援 AVX2 指令集，而讀寫 ASTC 紋理需要此指令集。</translation>
    </message>
</context>
<context>
    <name>AstcFileReader</name>
    <message>
        <source>Unsupported ASTC block dimensions: %1x%2</source>
        <translation>不支援的 ASTC 區塊尺寸：%1x%2</translation>
    </message>
    <message>
        <source>%1: Failed to open ASTC file</source>
        <translation>%1：無法開啟 ASTC 檔案</translation>
    </message>
    <message>
        <source>%1: File too small to be a valid ASTC file</source>
        <translation>%1：檔案太小，不是有效的 ASTC 檔案</translation>
    </message>
    <message>
        <source>%1: Invalid ASTC magic number</source>
        <translation>%1：ASTC 魔術數字無效</translation>
    </message>
</context>
<context>
    <name>AutoUpdater</name>
    <message>
        <source>Failed to start update</source>
        <translation>無法開始更新</translation>
    </message>
    <message>
        <source>Failed to start:
%1</source>
        <extracomment>%1 is the path of the downloaded installer</extracomment>
        <translation>無法啟動：
%1</translation>
    </message>
</context>
<context>
    <name>BasisFileReader</name>
    <message>
        <source>%1: Failed to open file for reading</source>
        <translation>%1：無法開啟檔案以供讀取</translation>
    </message>
    <message>
        <source>%1: Invalid .basis file header</source>
        <translation>%1：.basis 檔案標頭無效</translation>
    </message>
    <message>
        <source>%1: Failed to transcode image: %2</source>
        <translation>%1：無法轉碼圖片：%2</translation>
    </message>
</context>
<context>
    <name>BasisUniversalTool</name>
    <message>
        <source>Failed to create a temporary folder for Basis Universal: %1</source>
        <translation>無法為 Basis Universal 建立暫存資料夾：%1</translation>
    </message>
    <message>
        <source>Failed to write the Basis Universal input file in %1</source>
        <translation>無法在 %1 中寫入 Basis Universal 輸入檔案</translation>
    </message>
    <message>
        <source>Basis transcoding failed with error code %1</source>
        <translation>Basis 轉碼失敗，錯誤代碼 %1</translation>
    </message>
    <message>
        <source>Basis transcoding failed: the tool unpacked no image</source>
        <translation>Basis 轉碼失敗：工具未解出任何圖片</translation>
    </message>
</context>
<context>
    <name>DesktopInteraction</name>
    <message>
        <source>Reveal in File Manager</source>
        <translation>在檔案管理員中顯示</translation>
    </message>
    <message>
        <source>Open address</source>
        <extracomment>Title of the message shown when no program opened a web address</extracomment>
        <translation>開啟網址</translation>
    </message>
    <message>
        <source>No program on this system opened the address.</source>
        <translation>此系統上沒有程式開啟該網址。</translation>
    </message>
    <message>
        <source>Copy it into a web browser:</source>
        <translation>請將其複製到網頁瀏覽器中：</translation>
    </message>
</context>
<context>
    <name>DomHelper</name>
    <message>
        <source>Can&apos;t read %1</source>
        <translation>無法讀取 %1</translation>
    </message>
    <message>
        <source>Can&apos;t read %1: (%2,%3) %4 </source>
        <extracomment>%1 is a file path, %2 a line and %3 a column in it, %4 the XML parser&apos;s message</extracomment>
        <translation>無法讀取 %1：(%2,%3) %4 </translation>
    </message>
    <message>
        <source>Missing value &lt;%1&gt; as subelement of %2</source>
        <extracomment>%1 is an XML element name, %2 the path of the element that lacks it</extracomment>
        <translation>缺少值 &lt;%1&gt;（應為 %2 的子元素）</translation>
    </message>
    <message>
        <source>Illegal value for %1: %2, expected bool (yes,no,true,false,0,1)</source>
        <extracomment>%1 is an XML element name, %2 the value found; keep the accepted values in brackets as they are</extracomment>
        <translation>%1 的值無效：%2，應為 bool (yes,no,true,false,0,1)</translation>
    </message>
    <message>
        <source>Illegal value for %1: %2, expected int</source>
        <extracomment>%1 is an XML element name, %2 the value found; &quot;int&quot; is a whole number</extracomment>
        <translation>%1 的值無效：%2，應為 int</translation>
    </message>
    <message>
        <source>Illegal value for %1: %2, expected float</source>
        <extracomment>%1 is an XML element name, %2 the value found; &quot;float&quot; is a decimal number</extracomment>
        <translation>%1 的值無效：%2，應為 float</translation>
    </message>
    <message>
        <source>Content of &lt;%1&gt; may not be empty</source>
        <extracomment>%1 is an XML element name</extracomment>
        <translation>&lt;%1&gt; 的內容不可為空</translation>
    </message>
</context>
<context>
    <name>DownloadDialog</name>
    <message>
        <source>Downloading %1</source>
        <extracomment>Window title; %1 is the application name</extracomment>
        <translation>正在下載 %1</translation>
    </message>
    <message>
        <source>Downloading</source>
        <extracomment>Label above the progress bar of a download</extracomment>
        <translation>下載中</translation>
    </message>
    <message>
        <source>Abort</source>
        <extracomment>Button: stops the download</extracomment>
        <translation>中止</translation>
    </message>
    <message>
        <source>Downloading update</source>
        <translation>正在下載更新</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>下載失敗</translation>
    </message>
    <message>
        <source>Too many redirects.</source>
        <translation>重新導向次數過多。</translation>
    </message>
    <message>
        <source>Failed to verify download</source>
        <translation>無法驗證下載的內容</translation>
    </message>
    <message>
        <source>The downloaded update could not be verified and was not saved. Please try again later. If this keeps happening, please contact our support: %1</source>
        <extracomment>%1 is the web address of the support page</extracomment>
        <translation>下載的更新無法通過驗證，因此未儲存。請稍後再試。如果問題持續發生，請與我們的技術支援聯絡：%1</translation>
    </message>
    <message>
        <source>Failed to save update</source>
        <translation>無法儲存更新</translation>
    </message>
    <message>
        <source>Failed to write update to %1</source>
        <extracomment>%1 is a file path</extracomment>
        <translation>無法將更新寫入 %1</translation>
    </message>
</context>
<context>
    <name>Ed25519</name>
    <message>
        <source>Failed to initialise the signature library.</source>
        <translation>無法初始化簽章程式庫。</translation>
    </message>
    <message>
        <source>Failed to create ED25529 seed.</source>
        <translation>無法建立 ED25529 種子。</translation>
    </message>
    <message>
        <source>Private key does not match the public key</source>
        <translation>私密金鑰與公開金鑰不相符</translation>
    </message>
</context>
<context>
    <name>FeedbackDialog</name>
    <message>
        <source>Feedback</source>
        <extracomment>Window title of the feedback dialog (a noun)</extracomment>
        <translation>意見回饋</translation>
    </message>
    <message>
        <source>By clicking &quot;Send&quot; you agree that the data entered above, together with the application name and version, the operating system%1, is sent to us over an encrypted connection and stored to answer your request, as our &lt;a href=&apos;%2&apos;&gt;privacy policy&lt;/a&gt; describes. You can withdraw this consent at any time for the future.</source>
        <extracomment>%1 is empty or more items sent, each after a comma (e.g. &quot;, exporter&quot;); %2 is the web address of the privacy policy</extracomment>
        <translation>按一下「傳送」即表示您同意：上方輸入的資料連同應用程式名稱與版本、作業系統%1，將透過加密連線傳送給我們並加以儲存，以回覆您的要求，詳見我們的&lt;a href=&apos;%2&apos;&gt;隱私權政策&lt;/a&gt;。您可以隨時撤回此同意，自撤回起生效。</translation>
    </message>
    <message>
        <source>Send</source>
        <extracomment>Button: sends the message</extracomment>
        <translation>傳送</translation>
    </message>
    <message>
        <source>What do you like, what can we do better?</source>
        <translation>您喜歡什麼？我們有哪些地方可以做得更好？</translation>
    </message>
    <message>
        <source>Quick Feedback</source>
        <translation>快速意見回饋</translation>
    </message>
    <message>
        <source>Topic:</source>
        <extracomment>Label of a one-line field: the subject of the message</extracomment>
        <translation>主題：</translation>
    </message>
    <message>
        <source>Your question:</source>
        <translation>您的問題：</translation>
    </message>
    <message>
        <source>Have you checked our &lt;a href=&apos;%1&apos;&gt;knowledge base&lt;/a&gt;?</source>
        <translation>您是否已查閱我們的&lt;a href=&apos;%1&apos;&gt;知識庫&lt;/a&gt;？</translation>
    </message>
    <message>
        <source>Support Question</source>
        <translation>技術支援問題</translation>
    </message>
    <message>
        <source>What feature would you like to see added or improved?</source>
        <translation>您希望新增或改善哪項功能？</translation>
    </message>
    <message>
        <source>How important is this to you?</source>
        <translation>這對您有多重要？</translation>
    </message>
    <message>
        <source>Nice to have</source>
        <extracomment>An answer to &quot;How important is this to you?&quot; (a requested feature)</extracomment>
        <translation>有的話更好</translation>
    </message>
    <message>
        <source>Very important</source>
        <extracomment>An answer to &quot;How important is this to you?&quot; (a requested feature)</extracomment>
        <translation>非常重要</translation>
    </message>
    <message>
        <source>Deal breaker</source>
        <extracomment>An answer to &quot;How important is this to you?&quot;: without the feature the product is of no use to the user</extracomment>
        <translation>不可或缺</translation>
    </message>
    <message>
        <source>Feature Request</source>
        <extracomment>Tab title in the feedback dialog (a noun)</extracomment>
        <translation>功能建議</translation>
    </message>
    <message>
        <source>What did you expect to happen? What happened instead?</source>
        <translation>您原本預期會發生什麼？實際上發生了什麼？</translation>
    </message>
    <message>
        <source>What steps will reproduce this problem?</source>
        <translation>要如何重現這個問題？</translation>
    </message>
    <message>
        <source>This is a critical bug</source>
        <translation>這是嚴重錯誤</translation>
    </message>
    <message>
        <source>Bug Report</source>
        <translation>錯誤回報</translation>
    </message>
    <message>
        <source>%1 crash reporter</source>
        <extracomment>Window title; %1 is the application name</extracomment>
        <translation>%1 當機回報工具</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sorry, %1 crashed!&lt;/b&gt;&lt;br&gt;&lt;br&gt;Please describe what you did just before the crash. (optional)</source>
        <extracomment>%1 is the application name</extracomment>
        <translation>&lt;b&gt;很抱歉，%1 當機了！&lt;/b&gt;&lt;br&gt;&lt;br&gt;請描述當機前您剛才進行的操作。（選填）</translation>
    </message>
    <message>
        <source>You are sending the following information:</source>
        <translation>您將傳送以下資訊：</translation>
    </message>
    <message>
        <source>Compressed crash report (size %1 kB)

Containing:
  - the signal and the fault address
  - the call stack of the crashed thread (library and offset of each frame)
  - the loaded libraries
  - the program version
Does not contain project data or process memory!
</source>
        <translation>壓縮的當機報告（大小 %1 kB）

內容包括：
  - 訊號與錯誤位址
  - 當機執行緒的呼叫堆疊（每個堆疊框架的程式庫與位移）
  - 已載入的程式庫
  - 程式版本
不包含專案資料或處理程序記憶體！
</translation>
    </message>
    <message>
        <source>Your &amp;email:</source>
        <translation>您的電子郵件(&amp;E)：</translation>
    </message>
    <message>
        <source>Optional: so we can tell you when it&apos;s fixed</source>
        <translation>選填：以便在問題修正後通知您</translation>
    </message>
    <message>
        <source>Required: we answer by email</source>
        <translation>必填：我們會以電子郵件回覆</translation>
    </message>
    <message>
        <source>Optional: so we can ask follow-up questions</source>
        <translation>選填：以便我們進一步詢問</translation>
    </message>
    <message>
        <source>Optional</source>
        <extracomment>Placeholder text of the email address field</extracomment>
        <translation>選填</translation>
    </message>
    <message>
        <source>Please enter a valid email address:</source>
        <translation>請輸入有效的電子郵件地址：</translation>
    </message>
    <message>
        <source>Please enter a valid email address or leave the field empty:</source>
        <translation>請輸入有效的電子郵件地址，或將此欄位留空：</translation>
    </message>
    <message>
        <source>Sending feedback</source>
        <translation>正在傳送意見回饋</translation>
    </message>
    <message>
        <source>Sending feedback...</source>
        <translation>正在傳送意見回饋...</translation>
    </message>
    <message>
        <source>The feedback service redirected to another address: %1</source>
        <extracomment>%1 is a web address</extracomment>
        <translation>意見回饋服務重新導向至另一個位址：%1</translation>
    </message>
    <message>
        <source>Message sent</source>
        <translation>訊息已傳送</translation>
    </message>
    <message>
        <source>Thank you! Your message has been sent.</source>
        <translation>謝謝！您的訊息已傳送。</translation>
    </message>
    <message>
        <source>Thank you! Your message has been sent.

Replies will go to: %1</source>
        <extracomment>%1 is the email address the user entered</extracomment>
        <translation>謝謝！您的訊息已傳送。

回覆將寄至：%1</translation>
    </message>
    <message>
        <source>Sending message failed</source>
        <translation>訊息傳送失敗</translation>
    </message>
</context>
<context>
    <name>FileTools</name>
    <message>
        <source>Failed to write %1: %2</source>
        <extracomment>%1 is a file path, %2 the reason (e.g. &quot;Is a folder&quot; or the system&apos;s error message)</extracomment>
        <translation>無法寫入 %1：%2</translation>
    </message>
    <message>
        <source>Is a folder</source>
        <extracomment>Reason a file cannot be written: its path names a folder</extracomment>
        <translation>這是資料夾</translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <extracomment>Reason a folder cannot be created; %1 is the path of an existing folder on the way</extracomment>
        <translation>無法寫入 %1</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder</source>
        <extracomment>Reason a folder cannot be created; %1 is a path on the way that is a file</extracomment>
        <translation>%1 是檔案，不是資料夾</translation>
    </message>
    <message>
        <source>Cannot create the folder %1: %2</source>
        <extracomment>%1 is a folder path, %2 the reason</extracomment>
        <translation>無法建立資料夾 %1：%2</translation>
    </message>
    <message>
        <source>Failed to load %1: %2</source>
        <extracomment>%1 is a file path, %2 the system&apos;s reason</extracomment>
        <translation>無法載入 %1：%2</translation>
    </message>
    <message>
        <source>Failed to read %1: %2</source>
        <extracomment>%1 is a file path, %2 the system&apos;s reason</extracomment>
        <translation>無法讀取 %1：%2</translation>
    </message>
    <message>
        <source>Waiting for a program to read %1</source>
        <extracomment>%1 is the path of a named pipe that the output is written into</extracomment>
        <translation>正在等待程式讀取 %1</translation>
    </message>
    <message>
        <source>No program opened the pipe for reading</source>
        <extracomment>Reason a file cannot be written: it is a named pipe that no program opened to read</extracomment>
        <translation>沒有程式開啟管道以供讀取</translation>
    </message>
    <message>
        <source>%1 is a link to %2, which does not exist</source>
        <extracomment>Reason a folder cannot be created; %1 is a symbolic link on the way, %2 the missing path it leads to</extracomment>
        <translation>%1 是指向不存在之 %2 的連結</translation>
    </message>
</context>
<context>
    <name>GApplication</name>
    <message>
        <source>Please report to </source>
        <extracomment>The support email address follows the text</extracomment>
        <translation>請回報至 </translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>視窗(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;New project</source>
        <translation>新增專案(&amp;N)</translation>
    </message>
    <message>
        <source>Create a new project</source>
        <translation>建立新專案</translation>
    </message>
    <message>
        <source>&amp;Open project...</source>
        <translation>開啟專案(&amp;O)...</translation>
    </message>
    <message>
        <source>Open an existing project</source>
        <translation>開啟現有的專案</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>偏好設定...</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>偏好設定</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>結束(&amp;X)</translation>
    </message>
    <message>
        <source>Exit the application</source>
        <translation>結束應用程式</translation>
    </message>
    <message>
        <source>&amp;About %1</source>
        <extracomment>Menu command; %1 is the application name</extracomment>
        <translation>關於 %1(&amp;A)</translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation>顯示應用程式的「關於」對話方塊</translation>
    </message>
    <message>
        <source>Documentation...</source>
        <translation>說明文件...</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>說明文件</translation>
    </message>
    <message>
        <source>Tutorials...</source>
        <translation>教學...</translation>
    </message>
    <message>
        <source>Tutorials</source>
        <translation>教學</translation>
    </message>
    <message>
        <source>License Agreements...</source>
        <translation>授權合約...</translation>
    </message>
    <message>
        <source>License Agreements</source>
        <translation>授權合約</translation>
    </message>
    <message>
        <source>Acknowledgements...</source>
        <translation>致謝...</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>致謝</translation>
    </message>
    <message>
        <source>Send feedback ...</source>
        <translation>傳送意見回饋 ...</translation>
    </message>
    <message>
        <source>Send feedback, feature requests, bug reports</source>
        <translation>傳送意見回饋、功能建議與錯誤回報</translation>
    </message>
    <message>
        <source>Feedback</source>
        <extracomment>Short label of the toolbar button that opens the feedback dialog</extracomment>
        <translation>意見回饋</translation>
    </message>
    <message>
        <source>Check for updates ...</source>
        <translation>檢查更新 ...</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>檢查更新</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>開啟檔案</translation>
    </message>
    <message>
        <source>Caught unhandled error:&lt;br/&gt;%1&lt;br/&gt;</source>
        <extracomment>%1 is the error message; a line asking to report it follows</extracomment>
        <translation>攔截到未處理的錯誤：&lt;br/&gt;%1&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Caught unhandled exception:&lt;br/&gt;%1&lt;br/&gt;</source>
        <extracomment>%1 is the error message; a line asking to report it follows</extracomment>
        <translation>攔截到未處理的例外狀況：&lt;br/&gt;%1&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Caught unhandled exception of unknown type. Please report to </source>
        <extracomment>The support email address follows the text</extracomment>
        <translation>攔截到未知類型的未處理例外狀況。請回報至 </translation>
    </message>
    <message>
        <source>Critical Exception</source>
        <translation>嚴重例外狀況</translation>
    </message>
    <message>
        <source>%1 cannot be opened here.</source>
        <translation>無法在此處開啟 %1。</translation>
    </message>
    <message>
        <source>Only the file types that the dialog lists open in this window.</source>
        <translation>此視窗只能開啟對話方塊中列出的檔案類型。</translation>
    </message>
</context>
<context>
    <name>GBitEditor</name>
    <message>
        <source>Bit&apos;s name</source>
        <extracomment>Column heading above the names of the single bits of a value</extracomment>
        <translation>位元名稱</translation>
    </message>
    <message>
        <source>All</source>
        <extracomment>Button: sets all bits of the value</extracomment>
        <translation>全部</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>Button: clears all bits of the value</extracomment>
        <translation>無</translation>
    </message>
    <message>
        <source>Inv.</source>
        <extracomment>Button, short for &quot;Invert&quot;: flips all bits of the value</extracomment>
        <translation>反向</translation>
    </message>
</context>
<context>
    <name>GComboBox</name>
    <message>
        <source>Value must not be empty</source>
        <translation>值不可為空</translation>
    </message>
</context>
<context>
    <name>GCoreApplication</name>
    <message>
        <source>Caught unhandled exception! Please report to </source>
        <extracomment>The support email address follows the text</extracomment>
        <translation>攔截到未處理的例外狀況！請回報至 </translation>
    </message>
</context>
<context>
    <name>GDirectoryEdit</name>
    <message>
        <source>Open file selector</source>
        <extracomment>Tooltip of the button beside a file or folder path</extracomment>
        <translation>開啟檔案選擇器</translation>
    </message>
</context>
<context>
    <name>GDoubleComboBox</name>
    <message>
        <source>Value must be an floating point number</source>
        <translation>值必須是浮點數</translation>
    </message>
</context>
<context>
    <name>GFileAssociationHandlerXdg</name>
    <message>
        <source>%1 failed: %2</source>
        <extracomment>%1 is the name of a system tool (e.g. xdg-mime), %2 its output or error message</extracomment>
        <translation>%1 失敗：%2</translation>
    </message>
    <message>
        <source>Not an icon image</source>
        <translation>不是圖示圖片</translation>
    </message>
</context>
<context>
    <name>GFileDialog</name>
    <message>
        <source>All known types (%1)</source>
        <extracomment>File type filter of a file dialog; %1 is a list of patterns such as *.png *.jpg</extracomment>
        <translation>所有已知類型 (%1)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>所有檔案 (*.*)</translation>
    </message>
</context>
<context>
    <name>GFileNameEdit</name>
    <message>
        <source>Open file selector</source>
        <extracomment>Tooltip of the button beside a file or folder path</extracomment>
        <translation>開啟檔案選擇器</translation>
    </message>
</context>
<context>
    <name>GFrameworkSelector</name>
    <message>
        <source>Convert</source>
        <extracomment>Button: switches the project to the chosen data format</extracomment>
        <translation>轉換</translation>
    </message>
    <message>
        <source>Create your own data format...</source>
        <translation>建立自訂資料格式...</translation>
    </message>
    <message>
        <source>popular</source>
        <extracomment>Heading of a group in the list of data formats (frameworks)</extracomment>
        <translation>熱門</translation>
    </message>
    <message>
        <source>generic</source>
        <extracomment>Heading of a group in the list of data formats: formats not made for one framework</extracomment>
        <translation>通用</translation>
    </message>
    <message>
        <source>all</source>
        <extracomment>Heading of a group in the list of data formats: every format</extracomment>
        <translation>全部</translation>
    </message>
    <message>
        <source>Convert to framework</source>
        <translation>轉換為框架</translation>
    </message>
    <message>
        <source>&lt;b&gt;Convert to framework:&lt;/b&gt;</source>
        <translation>&lt;b&gt;轉換為框架：&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Search</source>
        <extracomment>Placeholder text of the field that filters the list of data formats</extracomment>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>Update project settings to recommended values</source>
        <translation>將專案設定更新為建議值</translation>
    </message>
</context>
<context>
    <name>GHelpBox</name>
    <message>
        <source>Ignore in project</source>
        <extracomment>Button: hide this hint in this project only</extracomment>
        <translation>在此專案中忽略</translation>
    </message>
    <message>
        <source>Ignore always</source>
        <extracomment>Button: hide this hint in every project</extracomment>
        <translation>一律忽略</translation>
    </message>
    <message>
        <source>Remind me later</source>
        <extracomment>Button: hide this hint now, show it again later</extracomment>
        <translation>稍後提醒我</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <extracomment>Button: never show this hint again</extracomment>
        <translation>不再顯示</translation>
    </message>
</context>
<context>
    <name>GHexLineEdit</name>
    <message>
        <source>Not a valid hexadecimal value. Allowed characters are 0-9 a-f.</source>
        <translation>不是有效的十六進位值。允許的字元為 0-9 a-f。</translation>
    </message>
    <message>
        <source>The value must consist of %1 hex characters (currently: %2)</source>
        <extracomment>%1 is the number of hexadecimal digits required, %2 the number entered</extracomment>
        <translation>值必須由 %1 個十六進位字元組成（目前：%2）</translation>
    </message>
    <message>
        <source>Minimum length: %1 hex characters (currently: %2)</source>
        <extracomment>%1 is the least number of hexadecimal digits allowed, %2 the number entered</extracomment>
        <translation>最小長度：%1 個十六進位字元（目前：%2）</translation>
    </message>
    <message>
        <source>Maximum length: %1 hex characters (currently: %2)</source>
        <extracomment>%1 is the largest number of hexadecimal digits allowed, %2 the number entered</extracomment>
        <translation>最大長度：%1 個十六進位字元（目前：%2）</translation>
    </message>
</context>
<context>
    <name>GIntComboBox</name>
    <message>
        <source>Value must be an integer number</source>
        <translation>值必須是整數</translation>
    </message>
</context>
<context>
    <name>GListDialog</name>
    <message>
        <source>Dialog</source>
        <extracomment>Default window title, normally replaced by a more specific one</extracomment>
        <translation>對話方塊</translation>
    </message>
    <message>
        <source>Something happened:</source>
        <translation>發生了以下狀況：</translation>
    </message>
</context>
<context>
    <name>GLogServer</name>
    <message>
        <source>Cannot write the log file %1: %2</source>
        <extracomment>%1 is the file named by the environment variable QRV_LOG_FILE, %2 the reason (the system&apos;s error message, or e.g. &quot;Is a folder&quot;)</extracomment>
        <translation>無法寫入記錄檔 %1：%2</translation>
    </message>
</context>
<context>
    <name>GMainWindow</name>
    <message>
        <source>&amp;Save project</source>
        <translation>儲存專案(&amp;S)</translation>
    </message>
    <message>
        <source>Save the project to disk</source>
        <translation>將專案儲存到磁碟</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>另存新檔(&amp;A)...</translation>
    </message>
    <message>
        <source>Save the project under a new name</source>
        <translation>以新名稱儲存專案</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Menu command: closes the project</extracomment>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Close project</source>
        <translation>關閉專案</translation>
    </message>
    <message>
        <source>The document has been modified.</source>
        <translation>文件已修改。</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>是否要儲存變更？</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>儲存專案</translation>
    </message>
    <message>
        <source>Open recent</source>
        <translation>最近開啟的專案</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編輯(&amp;E)</translation>
    </message>
    <message>
        <source>untitled document</source>
        <translation>未命名文件</translation>
    </message>
    <message>
        <source>untitled document %1</source>
        <extracomment>%1 is a number that tells untitled windows apart (2, 3, ...)</extracomment>
        <translation>未命名文件 %1</translation>
    </message>
    <message>
        <source>%1 was changed on disk and has been reloaded.</source>
        <translation>%1 已在磁碟上變更，已重新載入。</translation>
    </message>
    <message>
        <source>%1 is no longer on disk. Saving writes it again.</source>
        <translation>%1 已不在磁碟上。儲存時會重新寫入。</translation>
    </message>
    <message>
        <source>%1 has been changed on disk.</source>
        <translation>%1 已在磁碟上變更。</translation>
    </message>
    <message>
        <source>This window has unsaved changes. Reload the file and discard them?</source>
        <translation>此視窗有未儲存的變更。是否重新載入檔案並捨棄這些變更？</translation>
    </message>
    <message>
        <source>Reload</source>
        <extracomment>Button: reads the file from disk again and drops the changes made in the window</extracomment>
        <translation>重新載入</translation>
    </message>
    <message>
        <source>Keep my changes</source>
        <translation>保留我的變更</translation>
    </message>
    <message>
        <source>%1 has been changed on disk. Saving will ask before overwriting it.</source>
        <translation>%1 已在磁碟上變更。儲存時會在覆寫前詢問。</translation>
    </message>
    <message>
        <source>%1 has been changed on disk since this window last read or saved it.</source>
        <translation>自此視窗上次讀取或儲存以來，%1 已在磁碟上變更。</translation>
    </message>
    <message>
        <source>Overwrite it with the settings of this window, or reload it and discard the changes made here?</source>
        <translation>用此視窗的設定覆寫它，還是重新載入並捨棄此處所做的變更？</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <extracomment>Button: saves the window&apos;s settings over the file changed on disk</extracomment>
        <translation>覆寫</translation>
    </message>
</context>
<context>
    <name>GProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>GProject</name>
    <message>
        <source>preset collection of type &apos;%1&apos; does not exist</source>
        <translation>類型為「%1」的預設集集合不存在</translation>
    </message>
</context>
<context>
    <name>GPvrTexture</name>
    <message>
        <source>Couldn&apos;t load texture: %1</source>
        <translation>無法載入紋理：%1</translation>
    </message>
    <message>
        <source>Failed to decode texture.</source>
        <translation>無法解碼紋理。</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>記憶體不足。</translation>
    </message>
</context>
<context>
    <name>GRecentFileWidget</name>
    <message>
        <source>&lt;h3 %1&gt;Open recent project:&lt;/h3&gt;</source>
        <extracomment>%1 is a style attribute of the heading; keep it where it is</extracomment>
        <translation>&lt;h3 %1&gt;開啟最近的專案：&lt;/h3&gt;</translation>
    </message>
</context>
<context>
    <name>GSimpleFilePathEdit</name>
    <message>
        <source>Open file selector</source>
        <extracomment>Tooltip of the button beside a file or folder path</extracomment>
        <translation>開啟檔案選擇器</translation>
    </message>
</context>
<context>
    <name>GSizeWidget</name>
    <message>
        <source>Size must be a positive integer value</source>
        <translation>尺寸必須是正整數</translation>
    </message>
</context>
<context>
    <name>GUIntComboBox</name>
    <message>
        <source>Value must be a positive integer number</source>
        <translation>值必須是正整數</translation>
    </message>
</context>
<context>
    <name>GValidateButtonIgnoreFile</name>
    <message>
        <source>Ignore in file</source>
        <extracomment>Button: do not show this warning again for this project file</extracomment>
        <translation>在此檔案中忽略</translation>
    </message>
</context>
<context>
    <name>GValidateButtonIgnoreGlobal</name>
    <message>
        <source>Ignore always</source>
        <extracomment>Button: never show this warning again, in any project</extracomment>
        <translation>一律忽略</translation>
    </message>
</context>
<context>
    <name>GpuTexture</name>
    <message>
        <source>Encoding %1 textures is not supported.</source>
        <translation>不支援編碼 %1 紋理。</translation>
    </message>
    <message>
        <source>Decoding %1 textures is not supported.</source>
        <translation>不支援解碼 %1 紋理。</translation>
    </message>
    <message>
        <source>Failed to decode ASTC texture: %1</source>
        <translation>無法解碼 ASTC 紋理：%1</translation>
    </message>
    <message>
        <source>Invalid Basis Universal data</source>
        <translation>無效的 Basis Universal 資料</translation>
    </message>
    <message>
        <source>The Basis Universal data holds a %1 x %2 image, not %3 x %4</source>
        <translation>Basis Universal 資料包含的圖片為 %1 x %2，而不是 %3 x %4</translation>
    </message>
    <message>
        <source>%1: Failed to inflate Zstandard supercompressed data</source>
        <translation>%1：無法解壓縮 Zstandard 超壓縮資料</translation>
    </message>
    <message>
        <source>%1: Unsupported KTX pixel format</source>
        <translation>%1：不支援的 KTX 像素格式</translation>
    </message>
    <message>
        <source>%1: Decoding %2 textures is not supported.</source>
        <translation>%1：不支援解碼 %2 紋理。</translation>
    </message>
    <message>
        <source>%1: Illegal texture size %2 x %3</source>
        <translation>%1：紋理尺寸 %2 x %3 無效</translation>
    </message>
    <message>
        <source>%1: Illegal texture header</source>
        <translation>%1：紋理標頭無效</translation>
    </message>
    <message>
        <source>%1: Illegal texture file size</source>
        <translation>%1：紋理檔案大小無效</translation>
    </message>
    <message>
        <source>%1: Illegal texture data size</source>
        <translation>%1：紋理資料大小無效</translation>
    </message>
    <message>
        <source>%1: Illegal texture metadata size</source>
        <translation>%1：紋理中繼資料大小無效</translation>
    </message>
    <message>
        <source>%1: Illegal texture metadata</source>
        <translation>%1：紋理中繼資料無效</translation>
    </message>
    <message>
        <source>%1: Illegal key/value data</source>
        <translation>%1：鍵/值資料無效</translation>
    </message>
    <message>
        <source>%1: Illegal data format descriptor</source>
        <translation>%1：資料格式描述元無效</translation>
    </message>
    <message>
        <source>%1: Illegal supercompression data</source>
        <translation>%1：超壓縮資料無效</translation>
    </message>
    <message>
        <source>%1: Illegal level index</source>
        <translation>%1：層級索引無效</translation>
    </message>
    <message>
        <source>%1: Illegal ccz data length</source>
        <translation>%1：ccz 資料長度無效</translation>
    </message>
    <message>
        <source>%1: Illegal zipped KTX data</source>
        <translation>%1：zip 壓縮的 KTX 資料無效</translation>
    </message>
    <message>
        <source>Unknown pixel format 0x%1</source>
        <translation>未知的像素格式 0x%1</translation>
    </message>
    <message>
        <source>%1: Unsupported DDS pixel format</source>
        <translation>%1：不支援的 DDS 像素格式</translation>
    </message>
</context>
<context>
    <name>GzipData</name>
    <message>
        <source>%1: Failed to decompress gzip stream</source>
        <translation>%1：無法解壓縮 gzip 資料流</translation>
    </message>
</context>
<context>
    <name>ImageExporter</name>
    <message>
        <source>Writing sprite sheet to %1</source>
        <translation>正在將 Sprite Sheet 寫入 %1</translation>
    </message>
    <message>
        <source>Resulting image is empty.</source>
        <translation>產生的圖片是空的。</translation>
    </message>
    <message>
        <source>Output format not supported by PVR exporter</source>
        <translation>PVR 匯出器不支援此輸出格式</translation>
    </message>
    <message>
        <source>Pixel format not supported for selected texture format</source>
        <translation>所選的紋理格式不支援此像素格式</translation>
    </message>
    <message>
        <source>PVRTC requires power-of-two textures. Please set size constraint POT.</source>
        <extracomment>POT (power of two) is a value of the size constraints setting</extracomment>
        <translation>PVRTC 需要尺寸為 2 的次方的紋理。請將尺寸限制設為 POT。</translation>
    </message>
    <message>
        <source>Rectangular PVRTC files might not be read on all platforms. Use &apos;force squared&apos; to fix this.</source>
        <extracomment>&apos;force squared&apos; is the name of a layout setting (square textures)</extracomment>
        <translation>矩形的 PVRTC 檔案可能無法在所有平台上讀取。請使用 &apos;force squared&apos; 解決此問題。</translation>
    </message>
    <message>
        <source>PVRTC compression with high quality might take some time...</source>
        <translation>高品質的 PVRTC 壓縮可能需要一些時間...</translation>
    </message>
    <message>
        <source>ASTC quality level out of range (0...%1).</source>
        <translation>ASTC 品質等級超出範圍 (0...%1)。</translation>
    </message>
    <message>
        <source>BASISU quality level out of range (0...%1).</source>
        <translation>BASISU 品質等級超出範圍 (0...%1)。</translation>
    </message>
    <message>
        <source>ETC1 quality level out of range (0...100).</source>
        <translation>ETC1 品質等級超出範圍 (0...100)。</translation>
    </message>
    <message>
        <source>ETC2 quality level out of range (0...100).</source>
        <translation>ETC2 品質等級超出範圍 (0...100)。</translation>
    </message>
    <message>
        <source>This texture format can not be used with png/jpg/bmp/tiff.</source>
        <translation>此紋理格式無法與 png/jpg/bmp/tiff 搭配使用。</translation>
    </message>
    <message>
        <source>Failed to reduce the sprite sheet %1 to 256 colours.</source>
        <translation>無法將 Sprite Sheet %1 減少為 256 色。</translation>
    </message>
    <message>
        <source>Writing pngs with pngOptLevel &gt; 3 might take some time...</source>
        <extracomment>pngOptLevel is the name of the PNG optimisation level setting; keep it</extracomment>
        <translation>以 pngOptLevel &gt; 3 寫入 PNG 可能需要一些時間...</translation>
    </message>
    <message>
        <source>ImageExporterUniversal can&apos;t write that format.</source>
        <translation>ImageExporterUniversal 無法寫入該格式。</translation>
    </message>
</context>
<context>
    <name>ImageLoader</name>
    <message>
        <source>%1: Unknown file type</source>
        <translation>%1：未知的檔案類型</translation>
    </message>
    <message>
        <source>%1: Can&apos;t read this file type</source>
        <translation>%1：無法讀取此類型的檔案</translation>
    </message>
</context>
<context>
    <name>KtxReader</name>
    <message>
        <source>%1: Unknown file format</source>
        <translation>%1：未知的檔案格式</translation>
    </message>
    <message>
        <source>%1: Failed to load file</source>
        <translation>%1：無法載入檔案</translation>
    </message>
</context>
<context>
    <name>PKMLoaderPlugin</name>
    <message>
        <source>%1: Unsupported pkm file format.</source>
        <translation>%1：不支援的 PKM 檔案格式。</translation>
    </message>
    <message>
        <source>Failed to load image: %1 (Not a PKM file)</source>
        <translation>無法載入圖片：%1（不是 PKM 檔案）</translation>
    </message>
    <message>
        <source>%1: Invalid PKM data</source>
        <translation>%1：PKM 資料無效</translation>
    </message>
    <message>
        <source>%1: Failed to read file</source>
        <translation>%1：無法讀取檔案</translation>
    </message>
    <message>
        <source>%1: Invalid pkm header size</source>
        <translation>%1：PKM 標頭大小無效</translation>
    </message>
</context>
<context>
    <name>PSDLoaderPlugin</name>
    <message>
        <source>Failed to load image: %1</source>
        <translation>無法載入圖片：%1</translation>
    </message>
    <message>
        <source>Out of memory while loading psd file: %1</source>
        <translation>載入 PSD 檔案時記憶體不足：%1</translation>
    </message>
    <message>
        <source>Failed to open psd file: %1</source>
        <translation>無法開啟 PSD 檔案：%1</translation>
    </message>
</context>
<context>
    <name>PropertyByteArray</name>
    <message>
        <source>byte delta is corrupt: it does not decompress</source>
        <translation>位元組差異資料已損毀：無法解壓縮</translation>
    </message>
</context>
<context>
    <name>PropertyDescription</name>
    <message>
        <source>property &apos;%1&apos; already exists in preset &apos;%2&apos;</source>
        <translation>屬性「%1」已存在於預設集「%2」中</translation>
    </message>
    <message>
        <source>property &apos;%1&apos; does not exist in preset &apos;%2&apos;</source>
        <translation>屬性「%1」不存在於預設集「%2」中</translation>
    </message>
</context>
<context>
    <name>PropertyEdit</name>
    <message>
        <source>multiple values</source>
        <extracomment>Shown in a field when the selected items hold different values</extracomment>
        <translation>多個值</translation>
    </message>
    <message>
        <source>&apos;%1&apos; change</source>
        <extracomment>Undo menu entry; %1 is the name of the changed setting</extracomment>
        <translation>變更「%1」</translation>
    </message>
</context>
<context>
    <name>PropertyFilenameEdit</name>
    <message>
        <source>Select %1</source>
        <extracomment>File dialog title; %1 is the name of a setting, e.g. &quot;Texture file&quot;</extracomment>
        <translation>選擇%1</translation>
    </message>
</context>
<context>
    <name>PropertyPresetCollection</name>
    <message>
        <source>cannot add unnamed property preset to collection &apos;%1&apos;</source>
        <translation>無法將未命名的屬性預設集新增至集合「%1」</translation>
    </message>
    <message>
        <source>property preset &apos;%1&apos; already exists in &apos;%2&apos;</source>
        <extracomment>%1 is the name of a preset, %2 the internal name of its type</extracomment>
        <translation>屬性預設集「%1」已存在於「%2」中</translation>
    </message>
    <message>
        <source>property preset &apos;%1&apos; not found in &apos;%2&apos;</source>
        <extracomment>%1 is the name of a preset, %2 the internal name of its type</extracomment>
        <translation>在「%2」中找不到屬性預設集「%1」</translation>
    </message>
</context>
<context>
    <name>PropertyReference</name>
    <message>
        <source>reference property may not be set to NULL</source>
        <translation>參照屬性不可設為 NULL</translation>
    </message>
    <message>
        <source>cannot assign type &apos;%1&apos; to reference property of type &apos;%2&apos;</source>
        <extracomment>%1 and %2 are internal names of preset types</extracomment>
        <translation>無法將類型「%1」指派給類型為「%2」的參照屬性</translation>
    </message>
</context>
<context>
    <name>PropertyReferenceEdit</name>
    <message>
        <source>(custom settings)</source>
        <extracomment>Last entry in a list of presets: the settings match no preset</extracomment>
        <translation>（自訂設定）</translation>
    </message>
    <message>
        <source>customize preset</source>
        <extracomment>Undo menu entry</extracomment>
        <translation>自訂預設集</translation>
    </message>
</context>
<context>
    <name>PublishTransaction</name>
    <message>
        <source>Another publish of these outputs is under way (%1 is locked)</source>
        <extracomment>%1 is the path of the lock file of the output folder</extracomment>
        <translation>這些輸出目前正在進行另一次發佈（%1 已鎖定）</translation>
    </message>
    <message>
        <source>The output folder %1 cannot be written: %2</source>
        <extracomment>%1 is a folder path, %2 the system&apos;s error message</extracomment>
        <translation>無法寫入輸出資料夾 %1：%2</translation>
    </message>
    <message>
        <source>Cannot keep the publish&apos;s journal in %1: another file has that name</source>
        <extracomment>%1 is the path where the publish keeps its journal, which another file has</extracomment>
        <translation>無法在 %1 保存發佈日誌：另一個檔案使用了該名稱</translation>
    </message>
</context>
<context>
    <name>PvrTexLibReader</name>
    <message>
        <source>%1: File not found</source>
        <translation>%1：找不到檔案</translation>
    </message>
    <message>
        <source>The content-protection key must be exactly 32 hexadecimal digits.</source>
        <translation>內容保護金鑰必須恰好是 32 位十六進位數字。</translation>
    </message>
    <message>
        <source>Failed to load image: %1 (Illegal file header)</source>
        <translation>無法載入圖片：%1（檔案標頭無效）</translation>
    </message>
    <message>
        <source>%1: Image is encrypted, key required</source>
        <translation>%1：圖片已加密，需要金鑰</translation>
    </message>
    <message>
        <source>%1: Unknown compression</source>
        <translation>%1：未知的壓縮方式</translation>
    </message>
    <message>
        <source>%1: Unsupported ccz version %2</source>
        <translation>%1：不支援的 ccz 版本 %2</translation>
    </message>
    <message>
        <source>%1: Invalid encryption key</source>
        <translation>%1：加密金鑰無效</translation>
    </message>
    <message>
        <source>%1: Failed to decompress ccz data</source>
        <translation>%1：無法解壓縮 ccz 資料</translation>
    </message>
    <message>
        <source>%1: Failed to load image</source>
        <translation>%1：無法載入圖片</translation>
    </message>
    <message>
        <source>%1: Unknown file format</source>
        <translation>%1：未知的檔案格式</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>Failed to write file %1</source>
        <translation>無法寫入檔案 %1</translation>
    </message>
    <message>
        <source>Scaled sprite exceeds maximum texture size</source>
        <translation>縮放後的 Sprite 超過紋理的最大尺寸</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>preset collection of type &apos;%1&apos; already exists</source>
        <translation>類型為「%1」的預設集集合已存在</translation>
    </message>
    <message>
        <source>&lt;key&gt; missing</source>
        <translation>缺少 &lt;key&gt;</translation>
    </message>
    <message>
        <source>Invalid pixel format for quant_linear</source>
        <translation>quant_linear 的像素格式無效</translation>
    </message>
    <message>
        <source>&lt;key&gt; missing in &lt;dict&gt;</source>
        <translation>&lt;dict&gt; 中缺少 &lt;key&gt;</translation>
    </message>
    <message>
        <source>&lt;date&gt; not yet supported</source>
        <translation>尚不支援 &lt;date&gt;</translation>
    </message>
    <message>
        <source>Unknown element type &lt;%1&gt;</source>
        <translation>未知的元素類型 &lt;%1&gt;</translation>
    </message>
    <message>
        <source>No &lt;plist&gt; element found at the top-level of the XML file!</source>
        <translation>在 XML 檔案的最上層找不到 &lt;plist&gt; 元素！</translation>
    </message>
    <message>
        <source>Unknown format for export : %1 (%2)</source>
        <translation>未知的匯出格式：%1 (%2)</translation>
    </message>
    <message>
        <source>cannot add property to list (expected item tag &apos;%1&apos;): wrong type</source>
        <translation>無法將屬性新增至清單（預期的項目標籤為「%1」）：類型錯誤</translation>
    </message>
    <message>
        <source>element at index %1 in list (expected item tag &apos;%2&apos;) has wrong type</source>
        <extracomment>%1 is a position in the list (from 0), %2 an XML element name</extracomment>
        <translation>清單中索引 %1 的元素（預期的項目標籤為「%2」）類型錯誤</translation>
    </message>
    <message>
        <source>property &apos;%1&apos; already exists in struct &apos;%2&apos;</source>
        <translation>屬性「%1」已存在於結構「%2」中</translation>
    </message>
    <message>
        <source>requested undefined property &apos;%1&apos;</source>
        <translation>要求了未定義的屬性「%1」</translation>
    </message>
    <message>
        <source>requested property &apos;%1&apos; has wrong type</source>
        <translation>要求的屬性「%1」類型錯誤</translation>
    </message>
    <message>
        <source>No &lt;data&gt; element found at the top-level of the file (%1)!</source>
        <extracomment>%1 is the name of the XML element found instead; keep &lt;data&gt; as it is</extracomment>
        <translation>在檔案 (%1) 的最上層找不到 &lt;data&gt; 元素！</translation>
    </message>
    <message>
        <source>Trying to parse a node of type %1 as %2 (line %3)</source>
        <extracomment>%1 is the XML element found, %2 the one expected, %3 a line number in the file</extracomment>
        <translation>嘗試將類型為 %1 的節點解析為 %2（第 %3 行）</translation>
    </message>
    <message>
        <source>invalid content in &lt;point_f&gt;</source>
        <translation>&lt;point_f&gt; 中的內容無效</translation>
    </message>
    <message>
        <source>invalid content in &lt;rect&gt;</source>
        <translation>&lt;rect&gt; 中的內容無效</translation>
    </message>
    <message>
        <source>&lt;key&gt; missing in &lt;QSize&gt;</source>
        <translation>&lt;QSize&gt; 中缺少 &lt;key&gt;</translation>
    </message>
    <message>
        <source>Trying to parse node of enum type %1 as %2 (line %3)</source>
        <extracomment>%1 is the enumeration type named in the file, %2 the one expected, %3 a line number in the file</extracomment>
        <translation>嘗試將列舉類型 %1 的節點解析為 %2（第 %3 行）</translation>
    </message>
    <message>
        <source>Trying to parse a node of type %1 as %2</source>
        <extracomment>%1 is the XML element found, %2 the name of the data type expected</extracomment>
        <translation>嘗試將類型為 %1 的節點解析為 %2</translation>
    </message>
    <message>
        <source>&lt;key&gt; missing in &lt;struct&gt;</source>
        <translation>&lt;struct&gt; 中缺少 &lt;key&gt;</translation>
    </message>
    <message>
        <source>property editor: type conflict in multi-selection&apos;</source>
        <translation>屬性編輯器：多重選取中的類型衝突&apos;</translation>
    </message>
</context>
<context>
    <name>QtFallbackLoaderPlugin</name>
    <message>
        <source>Failed to open file: %1</source>
        <translation>無法開啟檔案：%1</translation>
    </message>
    <message>
        <source>%1: Broken PNG file: chunk %2 runs past the end of the file</source>
        <extracomment>%2 is the four-letter name of a PNG chunk, such as IDAT</extracomment>
        <translation>%1：PNG 檔案已損毀：區塊 %2 超出了檔案結尾</translation>
    </message>
    <message>
        <source>Failed to load image: %1</source>
        <translation>無法載入圖片：%1</translation>
    </message>
</context>
<context>
    <name>TGALoaderPlugin</name>
    <message>
        <source>%1: Failed to decode TGA data</source>
        <translation>%1：無法解碼 TGA 資料</translation>
    </message>
    <message>
        <source>%1: Illegal image size %2 x %3</source>
        <translation>%1：圖片尺寸 %2 x %3 無效</translation>
    </message>
    <message>
        <source>%1: Illegal colour map (the file ends inside it)</source>
        <translation>%1：色彩對應表無效（檔案在色彩對應表中途結束）</translation>
    </message>
    <message>
        <source>%1: Illegal image data (the file ends before the image does)</source>
        <translation>%1：圖片資料無效（檔案在圖片結束前結束）</translation>
    </message>
    <message>
        <source>Out of memory while loading tga file</source>
        <translation>載入 TGA 檔案時記憶體不足</translation>
    </message>
    <message>
        <source>%1: Illegal colour-map index %2</source>
        <translation>%1：色彩對應表索引 %2 無效</translation>
    </message>
    <message>
        <source>%1: Illegal run-length packet (it runs past the end of the image)</source>
        <translation>%1：執行長度編碼封包無效（超出了圖片結尾）</translation>
    </message>
    <message>
        <source>%1: Failed to open file for reading</source>
        <translation>%1：無法開啟檔案以供讀取</translation>
    </message>
</context>
<context>
    <name>UpdateFeed</name>
    <message>
        <source>Update check failed</source>
        <translation>檢查更新失敗</translation>
    </message>
    <message>
        <source>Can&apos;t read app cast feed. (No XML)</source>
        <translation>無法讀取更新資訊來源。（不是 XML）</translation>
    </message>
    <message>
        <source>Can&apos;t read app cast feed. (Not RSS)</source>
        <translation>無法讀取更新資訊來源。（不是 RSS）</translation>
    </message>
    <message>
        <source>Can&apos;t read app cast feed. (No channel found)</source>
        <translation>無法讀取更新資訊來源。（找不到頻道）</translation>
    </message>
    <message>
        <source>No new updates available</source>
        <translation>沒有可用的新更新</translation>
    </message>
    <message>
        <source>There are no new updates available for %1</source>
        <extracomment>%1 is the application name</extracomment>
        <translation>%1 沒有可用的新更新</translation>
    </message>
</context>
<context>
    <name>UpdaterDialog</name>
    <message>
        <source>A newer version of %1 is available!</source>
        <extracomment>%1 is the application name</extracomment>
        <translation>%1 有新版本可用！</translation>
    </message>
    <message>
        <source>%1 %2 is now available - you have %3. Would you like to download it now?</source>
        <extracomment>%1 is the application name, %2 the new version, %3 the installed version</extracomment>
        <translation>%1 %2 現已推出，您目前使用的是 %3。要立即下載嗎？</translation>
    </message>
    <message>
        <source>New version available</source>
        <translation>有新版本可用</translation>
    </message>
    <message>
        <source>Release Notes:</source>
        <translation>版本資訊：</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>略過此版本</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>稍後提醒我</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>安裝更新</translation>
    </message>
</context>
<context>
    <name>WebpLoaderPlugin</name>
    <message>
        <source>Failed to decode webp data: %1</source>
        <translation>無法解碼 WebP 資料：%1</translation>
    </message>
    <message>
        <source>Failed to open file %1</source>
        <translation>無法開啟檔案 %1</translation>
    </message>
</context>
<context>
    <name>WorkerPool</name>
    <message>
        <source>Could not start a worker thread: %1</source>
        <translation>無法啟動工作執行緒：%1</translation>
    </message>
</context>
<context>
    <name>XmlNestingCheck</name>
    <message>
        <source>The XML elements are nested more than %1 levels deep.</source>
        <extracomment>%1 is the greatest number of levels accepted</extracomment>
        <translation>XML 元素的巢狀層級超過 %1 層。</translation>
    </message>
</context>
<context>
    <name>ZoomWidget</name>
    <message>
        <source>Zoom:</source>
        <translation>縮放：</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom 1:1</source>
        <extracomment>Button: shows the sheet at its actual size</extracomment>
        <translation>縮放 1:1</translation>
    </message>
    <message>
        <source>Zoom Fit</source>
        <extracomment>Button: zooms so the whole sheet fits the view</extracomment>
        <translation>符合視窗大小</translation>
    </message>
    <message>
        <source>Auto Zoom</source>
        <extracomment>Check box: keeps the whole sheet fitted into the view</extracomment>
        <translation>自動縮放</translation>
    </message>
    <message>
        <source>Zoom</source>
        <extracomment>Heading in the tooltip that lists the zoom shortcuts</extracomment>
        <translation>縮放</translation>
    </message>
    <message>
        <source>in</source>
        <extracomment>Zoom shortcuts tooltip: what Ctrl + does (zoom in)</extracomment>
        <translation>放大</translation>
    </message>
    <message>
        <source>out</source>
        <extracomment>Zoom shortcuts tooltip: what Ctrl - does (zoom out)</extracomment>
        <translation>縮小</translation>
    </message>
    <message>
        <source>fit</source>
        <extracomment>Zoom shortcuts tooltip: what Ctrl 0 does (fit the sheet into the view)</extracomment>
        <translation>符合</translation>
    </message>
    <message>
        <source>Wheel</source>
        <extracomment>The mouse wheel, in the key combination Alt+Wheel</extracomment>
        <translation>滾輪</translation>
    </message>
    <message>
        <source>continuous</source>
        <extracomment>Zoom shortcuts tooltip: what Alt+Wheel does (zoom smoothly in and out)</extracomment>
        <translation>連續</translation>
    </message>
    <message>
        <source>Pan</source>
        <extracomment>Heading in the tooltip: shortcuts that move (pan) the view</extracomment>
        <translation>平移</translation>
    </message>
    <message>
        <source>Space</source>
        <extracomment>The space bar key, in the combination Space + Drag</extracomment>
        <translation>空白鍵</translation>
    </message>
    <message>
        <source>Drag</source>
        <extracomment>Dragging with the mouse, in the combination Space + Drag</extracomment>
        <translation>拖曳</translation>
    </message>
    <message>
        <source>pan view</source>
        <extracomment>Zoom shortcuts tooltip: what Space + Drag does</extracomment>
        <translation>平移檢視</translation>
    </message>
</context>
</TS>
