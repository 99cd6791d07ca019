<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>About</name>
    <message>
        <source>About</source>
        <extracomment>Window title of the About box</extracomment>
        <translation>关于</translation>
    </message>
    <message>
        <source>Sprite sheet packer</source>
        <extracomment>Shown under the program&apos;s name in the About picture</extracomment>
        <translation>精灵表打包工具</translation>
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
        <translation>此计算机的处理器不支持 AVX2 指令集，而读写 ASTC 纹理需要该指令集。</translation>
    </message>
</context>
<context>
    <name>AstcFileReader</name>
    <message>
        <source>Unsupported ASTC block dimensions: %1x%2</source>
        <translation>不支持的 ASTC 块尺寸：%1x%2</translation>
    </message>
    <message>
        <source>%1: Failed to open ASTC file</source>
        <translation>%1：无法打开 ASTC 文件</translation>
    </message>
    <message>
        <source>%1: File too small to be a valid ASTC file</source>
        <translation>%1：文件太小，不是有效的 ASTC 文件</translation>
    </message>
    <message>
        <source>%1: Invalid ASTC magic number</source>
        <translation>%1：ASTC 魔数无效</translation>
    </message>
</context>
<context>
    <name>AutoUpdater</name>
    <message>
        <source>Failed to start update</source>
        <translation>无法开始更新</translation>
    </message>
    <message>
        <source>Failed to start:
%1</source>
        <extracomment>%1 is the path of the downloaded installer</extracomment>
        <translation>启动失败：
%1</translation>
    </message>
</context>
<context>
    <name>BasisFileReader</name>
    <message>
        <source>%1: Failed to open file for reading</source>
        <translation>%1：无法打开文件进行读取</translation>
    </message>
    <message>
        <source>%1: Invalid .basis file header</source>
        <translation>%1：.basis 文件头无效</translation>
    </message>
    <message>
        <source>%1: Failed to transcode image: %2</source>
        <translation>%1：无法转码图像：%2</translation>
    </message>
</context>
<context>
    <name>BasisUniversalTool</name>
    <message>
        <source>Failed to create a temporary folder for Basis Universal: %1</source>
        <translation>无法为 Basis Universal 创建临时文件夹：%1</translation>
    </message>
    <message>
        <source>Failed to write the Basis Universal input file in %1</source>
        <translation>无法在 %1 中写入 Basis Universal 输入文件</translation>
    </message>
    <message>
        <source>Basis transcoding failed with error code %1</source>
        <translation>Basis 转码失败，错误代码 %1</translation>
    </message>
    <message>
        <source>Basis transcoding failed: the tool unpacked no image</source>
        <translation>Basis 转码失败：工具未解出任何图像</translation>
    </message>
</context>
<context>
    <name>DesktopInteraction</name>
    <message>
        <source>Reveal in File Manager</source>
        <translation>在文件管理器中显示</translation>
    </message>
    <message>
        <source>Open address</source>
        <extracomment>Title of the message shown when no program opened a web address</extracomment>
        <translation>打开地址</translation>
    </message>
    <message>
        <source>No program on this system opened the address.</source>
        <translation>此系统上没有程序打开该地址。</translation>
    </message>
    <message>
        <source>Copy it into a web browser:</source>
        <translation>请将其复制到网页浏览器中：</translation>
    </message>
</context>
<context>
    <name>DomHelper</name>
    <message>
        <source>Can&apos;t read %1</source>
        <translation>无法读取 %1</translation>
    </message>
    <message>
        <source>Can&apos;t read %1: (%2,%3) %4 </source>
        <extracomment>%1 is a file path, %2 a line and %3 a column in it, %4 the XML parser&apos;s message</extracomment>
        <translation>无法读取 %1：(%2,%3) %4 </translation>
    </message>
    <message>
        <source>Missing value &lt;%1&gt; as subelement of %2</source>
        <extracomment>%1 is an XML element name, %2 the path of the element that lacks it</extracomment>
        <translation>缺少作为 %2 子元素的值 &lt;%1&gt;</translation>
    </message>
    <message>
        <source>Illegal value for %1: %2, expected bool (yes,no,true,false,0,1)</source>
        <extracomment>%1 is an XML element name, %2 the value found; keep the accepted values in brackets as they are</extracomment>
        <translation>%1 的值无效：%2，应为 bool (yes,no,true,false,0,1)</translation>
    </message>
    <message>
        <source>Illegal value for %1: %2, expected int</source>
        <extracomment>%1 is an XML element name, %2 the value found; &quot;int&quot; is a whole number</extracomment>
        <translation>%1 的值无效：%2，应为 int</translation>
    </message>
    <message>
        <source>Illegal value for %1: %2, expected float</source>
        <extracomment>%1 is an XML element name, %2 the value found; &quot;float&quot; is a decimal number</extracomment>
        <translation>%1 的值无效：%2，应为 float</translation>
    </message>
    <message>
        <source>Content of &lt;%1&gt; may not be empty</source>
        <extracomment>%1 is an XML element name</extracomment>
        <translation>&lt;%1&gt; 的内容不能为空</translation>
    </message>
</context>
<context>
    <name>DownloadDialog</name>
    <message>
        <source>Downloading %1</source>
        <extracomment>Window title; %1 is the application name</extracomment>
        <translation>正在下载 %1</translation>
    </message>
    <message>
        <source>Downloading</source>
        <extracomment>Label above the progress bar of a download</extracomment>
        <translation>下载中</translation>
    </message>
    <message>
        <source>Abort</source>
        <extracomment>Button: stops the download</extracomment>
        <translation>中止</translation>
    </message>
    <message>
        <source>Downloading update</source>
        <translation>正在下载更新</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>下载失败</translation>
    </message>
    <message>
        <source>Too many redirects.</source>
        <translation>重定向次数过多。</translation>
    </message>
    <message>
        <source>Failed to verify download</source>
        <translation>无法验证下载内容</translation>
    </message>
    <message>
        <source>The downloaded update could not be verified and was not saved. Please try again later. If this keeps happening, please contact our support: %1</source>
        <extracomment>%1 is the web address of the support page</extracomment>
        <translation>下载的更新无法验证，未予保存。请稍后再试。如果问题持续出现，请联系我们的支持：%1</translation>
    </message>
    <message>
        <source>Failed to save update</source>
        <translation>无法保存更新</translation>
    </message>
    <message>
        <source>Failed to write update to %1</source>
        <extracomment>%1 is a file path</extracomment>
        <translation>无法将更新写入 %1</translation>
    </message>
</context>
<context>
    <name>Ed25519</name>
    <message>
        <source>Failed to initialise the signature library.</source>
        <translation>无法初始化签名库。</translation>
    </message>
    <message>
        <source>Failed to create ED25529 seed.</source>
        <translation>无法创建 ED25529 种子。</translation>
    </message>
    <message>
        <source>Private key does not match the public key</source>
        <translation>私钥与公钥不匹配</translation>
    </message>
</context>
<context>
    <name>FeedbackDialog</name>
    <message>
        <source>Feedback</source>
        <extracomment>Window title of the feedback dialog (a noun)</extracomment>
        <translation>反馈</translation>
    </message>
    <message>
        <source>By clicking &quot;Send&quot; you agree that the data entered above, together with the application name and version, the operating system%1, is sent to us over an encrypted connection and stored to answer your request, as our &lt;a href=&apos;%2&apos;&gt;privacy policy&lt;/a&gt; describes. You can withdraw this consent at any time for the future.</source>
        <extracomment>%1 is empty or more items sent, each after a comma (e.g. &quot;, exporter&quot;); %2 is the web address of the privacy policy</extracomment>
        <translation>点击“发送”即表示您同意将上面输入的数据连同应用程序名称和版本、操作系统%1一起通过加密连接发送给我们并保存，用于答复您的请求，详见我们的&lt;a href=&apos;%2&apos;&gt;隐私政策&lt;/a&gt;。您可以随时撤回此同意，对今后生效。</translation>
    </message>
    <message>
        <source>Send</source>
        <extracomment>Button: sends the message</extracomment>
        <translation>发送</translation>
    </message>
    <message>
        <source>What do you like, what can we do better?</source>
        <translation>您喜欢什么？我们可以改进什么？</translation>
    </message>
    <message>
        <source>Quick Feedback</source>
        <translation>快速反馈</translation>
    </message>
    <message>
        <source>Topic:</source>
        <extracomment>Label of a one-line field: the subject of the message</extracomment>
        <translation>主题：</translation>
    </message>
    <message>
        <source>Your question:</source>
        <translation>您的问题：</translation>
    </message>
    <message>
        <source>Have you checked our &lt;a href=&apos;%1&apos;&gt;knowledge base&lt;/a&gt;?</source>
        <translation>您是否查看过我们的&lt;a href=&apos;%1&apos;&gt;知识库&lt;/a&gt;？</translation>
    </message>
    <message>
        <source>Support Question</source>
        <translation>支持问题</translation>
    </message>
    <message>
        <source>What feature would you like to see added or improved?</source>
        <translation>您希望添加或改进哪项功能？</translation>
    </message>
    <message>
        <source>How important is this to you?</source>
        <translation>这对您有多重要？</translation>
    </message>
    <message>
        <source>Nice to have</source>
        <extracomment>An answer to &quot;How important is this to you?&quot; (a requested feature)</extracomment>
        <translation>有了更好</translation>
    </message>
    <message>
        <source>Very important</source>
        <extracomment>An answer to &quot;How important is this to you?&quot; (a requested feature)</extracomment>
        <translation>非常重要</translation>
    </message>
    <message>
        <source>Deal breaker</source>
        <extracomment>An answer to &quot;How important is this to you?&quot;: without the feature the product is of no use to the user</extracomment>
        <translation>必不可少</translation>
    </message>
    <message>
        <source>Feature Request</source>
        <extracomment>Tab title in the feedback dialog (a noun)</extracomment>
        <translation>功能请求</translation>
    </message>
    <message>
        <source>What did you expect to happen? What happened instead?</source>
        <translation>您预期会发生什么？实际发生了什么？</translation>
    </message>
    <message>
        <source>What steps will reproduce this problem?</source>
        <translation>哪些步骤可以重现此问题？</translation>
    </message>
    <message>
        <source>This is a critical bug</source>
        <translation>这是一个严重错误</translation>
    </message>
    <message>
        <source>Bug Report</source>
        <translation>错误报告</translation>
    </message>
    <message>
        <source>%1 crash reporter</source>
        <extracomment>Window title; %1 is the application name</extracomment>
        <translation>%1 崩溃报告</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sorry, %1 crashed!&lt;/b&gt;&lt;br&gt;&lt;br&gt;Please describe what you did just before the crash. (optional)</source>
        <extracomment>%1 is the application name</extracomment>
        <translation>&lt;b&gt;抱歉，%1 崩溃了！&lt;/b&gt;&lt;br&gt;&lt;br&gt;请描述崩溃前您刚刚做了什么。（可选）</translation>
    </message>
    <message>
        <source>You are sending the following information:</source>
        <translation>您将发送以下信息：</translation>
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
        <translation>压缩的崩溃报告（大小 %1 kB）

包含：
  - 信号和故障地址
  - 崩溃线程的调用栈（每一帧的库和偏移）
  - 已加载的库
  - 程序版本
不包含项目数据或进程内存！
</translation>
    </message>
    <message>
        <source>Your &amp;email:</source>
        <translation>您的电子邮件(&amp;E)：</translation>
    </message>
    <message>
        <source>Optional: so we can tell you when it&apos;s fixed</source>
        <translation>可选：以便修复后通知您</translation>
    </message>
    <message>
        <source>Required: we answer by email</source>
        <translation>必填：我们通过电子邮件答复</translation>
    </message>
    <message>
        <source>Optional: so we can ask follow-up questions</source>
        <translation>可选：以便我们提出后续问题</translation>
    </message>
    <message>
        <source>Optional</source>
        <extracomment>Placeholder text of the email address field</extracomment>
        <translation>可选</translation>
    </message>
    <message>
        <source>Please enter a valid email address:</source>
        <translation>请输入有效的电子邮件地址：</translation>
    </message>
    <message>
        <source>Please enter a valid email address or leave the field empty:</source>
        <translation>请输入有效的电子邮件地址或将此栏留空：</translation>
    </message>
    <message>
        <source>Sending feedback</source>
        <translation>正在发送反馈</translation>
    </message>
    <message>
        <source>Sending feedback...</source>
        <translation>正在发送反馈...</translation>
    </message>
    <message>
        <source>The feedback service redirected to another address: %1</source>
        <extracomment>%1 is a web address</extracomment>
        <translation>反馈服务重定向到了另一个地址：%1</translation>
    </message>
    <message>
        <source>Message sent</source>
        <translation>消息已发送</translation>
    </message>
    <message>
        <source>Thank you! Your message has been sent.</source>
        <translation>谢谢！您的消息已发送。</translation>
    </message>
    <message>
        <source>Thank you! Your message has been sent.

Replies will go to: %1</source>
        <extracomment>%1 is the email address the user entered</extracomment>
        <translation>谢谢！您的消息已发送。

回复将发送至：%1</translation>
    </message>
    <message>
        <source>Sending message failed</source>
        <translation>消息发送失败</translation>
    </message>
</context>
<context>
    <name>FileTools</name>
    <message>
        <source>Failed to write %1: %2</source>
        <extracomment>%1 is a file path, %2 the reason (e.g. &quot;Is a folder&quot; or the system&apos;s error message)</extracomment>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>Is a folder</source>
        <extracomment>Reason a file cannot be written: its path names a folder</extracomment>
        <translation>是一个文件夹</translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <extracomment>Reason a folder cannot be created; %1 is the path of an existing folder on the way</extracomment>
        <translation>无法写入 %1</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder</source>
        <extracomment>Reason a folder cannot be created; %1 is a path on the way that is a file</extracomment>
        <translation>%1 是文件，不是文件夹</translation>
    </message>
    <message>
        <source>Cannot create the folder %1: %2</source>
        <extracomment>%1 is a folder path, %2 the reason</extracomment>
        <translation>无法创建文件夹 %1：%2</translation>
    </message>
    <message>
        <source>Failed to load %1: %2</source>
        <extracomment>%1 is a file path, %2 the system&apos;s reason</extracomment>
        <translation>无法加载 %1：%2</translation>
    </message>
    <message>
        <source>Failed to read %1: %2</source>
        <extracomment>%1 is a file path, %2 the system&apos;s reason</extracomment>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>Waiting for a program to read %1</source>
        <extracomment>%1 is the path of a named pipe that the output is written into</extracomment>
        <translation>正在等待程序读取 %1</translation>
    </message>
    <message>
        <source>No program opened the pipe for reading</source>
        <extracomment>Reason a file cannot be written: it is a named pipe that no program opened to read</extracomment>
        <translation>没有程序打开管道进行读取</translation>
    </message>
    <message>
        <source>%1 is a link to %2, which does not exist</source>
        <extracomment>Reason a folder cannot be created; %1 is a symbolic link on the way, %2 the missing path it leads to</extracomment>
        <translation>%1 是指向不存在的 %2 的链接</translation>
    </message>
</context>
<context>
    <name>GApplication</name>
    <message>
        <source>Please report to </source>
        <extracomment>The support email address follows the text</extracomment>
        <translation>请报告至 </translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>窗口(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;New project</source>
        <translation>新建项目(&amp;N)</translation>
    </message>
    <message>
        <source>Create a new project</source>
        <translation>创建新项目</translation>
    </message>
    <message>
        <source>&amp;Open project...</source>
        <translation>打开项目(&amp;O)...</translation>
    </message>
    <message>
        <source>Open an existing project</source>
        <translation>打开现有项目</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>首选项...</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>首选项</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>Exit the application</source>
        <translation>退出应用程序</translation>
    </message>
    <message>
        <source>&amp;About %1</source>
        <extracomment>Menu command; %1 is the application name</extracomment>
        <translation>关于 %1(&amp;A)</translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation>显示应用程序的“关于”对话框</translation>
    </message>
    <message>
        <source>Documentation...</source>
        <translation>文档...</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>文档</translation>
    </message>
    <message>
        <source>Tutorials...</source>
        <translation>教程...</translation>
    </message>
    <message>
        <source>Tutorials</source>
        <translation>教程</translation>
    </message>
    <message>
        <source>License Agreements...</source>
        <translation>许可协议...</translation>
    </message>
    <message>
        <source>License Agreements</source>
        <translation>许可协议</translation>
    </message>
    <message>
        <source>Acknowledgements...</source>
        <translation>致谢...</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>致谢</translation>
    </message>
    <message>
        <source>Send feedback ...</source>
        <translation>发送反馈 ...</translation>
    </message>
    <message>
        <source>Send feedback, feature requests, bug reports</source>
        <translation>发送反馈、功能请求和错误报告</translation>
    </message>
    <message>
        <source>Feedback</source>
        <extracomment>Short label of the toolbar button that opens the feedback dialog</extracomment>
        <translation>反馈</translation>
    </message>
    <message>
        <source>Check for updates ...</source>
        <translation>检查更新 ...</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Caught unhandled error:&lt;br/&gt;%1&lt;br/&gt;</source>
        <extracomment>%1 is the error message; a line asking to report it follows</extracomment>
        <translation>捕获到未处理的错误：&lt;br/&gt;%1&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Caught unhandled exception:&lt;br/&gt;%1&lt;br/&gt;</source>
        <extracomment>%1 is the error message; a line asking to report it follows</extracomment>
        <translation>捕获到未处理的异常：&lt;br/&gt;%1&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Caught unhandled exception of unknown type. Please report to </source>
        <extracomment>The support email address follows the text</extracomment>
        <translation>捕获到未知类型的未处理异常。请报告至 </translation>
    </message>
    <message>
        <source>Critical Exception</source>
        <translation>严重异常</translation>
    </message>
    <message>
        <source>%1 cannot be opened here.</source>
        <translation>无法在此处打开 %1。</translation>
    </message>
    <message>
        <source>Only the file types that the dialog lists open in this window.</source>
        <translation>此窗口只能打开对话框中列出的文件类型。</translation>
    </message>
</context>
<context>
    <name>GBitEditor</name>
    <message>
        <source>Bit&apos;s name</source>
        <extracomment>Column heading above the names of the single bits of a value</extracomment>
        <translation>位的名称</translation>
    </message>
    <message>
        <source>All</source>
        <extracomment>Button: sets all bits of the value</extracomment>
        <translation>全部</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>Button: clears all bits of the value</extracomment>
        <translation>无</translation>
    </message>
    <message>
        <source>Inv.</source>
        <extracomment>Button, short for &quot;Invert&quot;: flips all bits of the value</extracomment>
        <translation>反选</translation>
    </message>
</context>
<context>
    <name>GComboBox</name>
    <message>
        <source>Value must not be empty</source>
        <translation>值不能为空</translation>
    </message>
</context>
<context>
    <name>GCoreApplication</name>
    <message>
        <source>Caught unhandled exception! Please report to </source>
        <extracomment>The support email address follows the text</extracomment>
        <translation>捕获到未处理的异常！请报告至 </translation>
    </message>
</context>
<context>
    <name>GDirectoryEdit</name>
    <message>
        <source>Open file selector</source>
        <extracomment>Tooltip of the button beside a file or folder path</extracomment>
        <translation>打开文件选择器</translation>
    </message>
</context>
<context>
    <name>GDoubleComboBox</name>
    <message>
        <source>Value must be an floating point number</source>
        <translation>值必须是浮点数</translation>
    </message>
</context>
<context>
    <name>GFileAssociationHandlerXdg</name>
    <message>
        <source>%1 failed: %2</source>
        <extracomment>%1 is the name of a system tool (e.g. xdg-mime), %2 its output or error message</extracomment>
        <translation>%1 失败：%2</translation>
    </message>
    <message>
        <source>Not an icon image</source>
        <translation>不是图标图像</translation>
    </message>
</context>
<context>
    <name>GFileDialog</name>
    <message>
        <source>All known types (%1)</source>
        <extracomment>File type filter of a file dialog; %1 is a list of patterns such as *.png *.jpg</extracomment>
        <translation>所有已知类型 (%1)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>所有文件 (*.*)</translation>
    </message>
</context>
<context>
    <name>GFileNameEdit</name>
    <message>
        <source>Open file selector</source>
        <extracomment>Tooltip of the button beside a file or folder path</extracomment>
        <translation>打开文件选择器</translation>
    </message>
</context>
<context>
    <name>GFrameworkSelector</name>
    <message>
        <source>Convert</source>
        <extracomment>Button: switches the project to the chosen data format</extracomment>
        <translation>转换</translation>
    </message>
    <message>
        <source>Create your own data format...</source>
        <translation>创建自己的数据格式...</translation>
    </message>
    <message>
        <source>popular</source>
        <extracomment>Heading of a group in the list of data formats (frameworks)</extracomment>
        <translation>常用</translation>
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
        <translation>转换为框架</translation>
    </message>
    <message>
        <source>&lt;b&gt;Convert to framework:&lt;/b&gt;</source>
        <translation>&lt;b&gt;转换为框架：&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Search</source>
        <extracomment>Placeholder text of the field that filters the list of data formats</extracomment>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Update project settings to recommended values</source>
        <translation>将项目设置更新为推荐值</translation>
    </message>
</context>
<context>
    <name>GHelpBox</name>
    <message>
        <source>Ignore in project</source>
        <extracomment>Button: hide this hint in this project only</extracomment>
        <translation>在项目中忽略</translation>
    </message>
    <message>
        <source>Ignore always</source>
        <extracomment>Button: hide this hint in every project</extracomment>
        <translation>始终忽略</translation>
    </message>
    <message>
        <source>Remind me later</source>
        <extracomment>Button: hide this hint now, show it again later</extracomment>
        <translation>稍后提醒</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <extracomment>Button: never show this hint again</extracomment>
        <translation>不再显示</translation>
    </message>
</context>
<context>
    <name>GHexLineEdit</name>
    <message>
        <source>Not a valid hexadecimal value. Allowed characters are 0-9 a-f.</source>
        <translation>不是有效的十六进制值。允许的字符为 0-9 a-f。</translation>
    </message>
    <message>
        <source>The value must consist of %1 hex characters (currently: %2)</source>
        <extracomment>%1 is the number of hexadecimal digits required, %2 the number entered</extracomment>
        <translation>值必须由 %1 个十六进制字符组成（当前：%2）</translation>
    </message>
    <message>
        <source>Minimum length: %1 hex characters (currently: %2)</source>
        <extracomment>%1 is the least number of hexadecimal digits allowed, %2 the number entered</extracomment>
        <translation>最小长度：%1 个十六进制字符（当前：%2）</translation>
    </message>
    <message>
        <source>Maximum length: %1 hex characters (currently: %2)</source>
        <extracomment>%1 is the largest number of hexadecimal digits allowed, %2 the number entered</extracomment>
        <translation>最大长度：%1 个十六进制字符（当前：%2）</translation>
    </message>
</context>
<context>
    <name>GIntComboBox</name>
    <message>
        <source>Value must be an integer number</source>
        <translation>值必须是整数</translation>
    </message>
</context>
<context>
    <name>GListDialog</name>
    <message>
        <source>Dialog</source>
        <extracomment>Default window title, normally replaced by a more specific one</extracomment>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Something happened:</source>
        <translation>发生了以下情况：</translation>
    </message>
</context>
<context>
    <name>GLogServer</name>
    <message>
        <source>Cannot write the log file %1: %2</source>
        <extracomment>%1 is the file named by the environment variable QRV_LOG_FILE, %2 the reason (the system&apos;s error message, or e.g. &quot;Is a folder&quot;)</extracomment>
        <translation>无法写入日志文件 %1：%2</translation>
    </message>
</context>
<context>
    <name>GMainWindow</name>
    <message>
        <source>&amp;Save project</source>
        <translation>保存项目(&amp;S)</translation>
    </message>
    <message>
        <source>Save the project to disk</source>
        <translation>将项目保存到磁盘</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>另存为(&amp;A)...</translation>
    </message>
    <message>
        <source>Save the project under a new name</source>
        <translation>以新名称保存项目</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Menu command: closes the project</extracomment>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Close project</source>
        <translation>关闭项目</translation>
    </message>
    <message>
        <source>The document has been modified.</source>
        <translation>文档已修改。</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>是否保存更改？</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>保存项目</translation>
    </message>
    <message>
        <source>Open recent</source>
        <translation>最近打开</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>untitled document</source>
        <translation>未命名文档</translation>
    </message>
    <message>
        <source>untitled document %1</source>
        <extracomment>%1 is a number that tells untitled windows apart (2, 3, ...)</extracomment>
        <translation>未命名文档 %1</translation>
    </message>
    <message>
        <source>%1 was changed on disk and has been reloaded.</source>
        <translation>%1 已在磁盘上更改，已重新加载。</translation>
    </message>
    <message>
        <source>%1 is no longer on disk. Saving writes it again.</source>
        <translation>%1 已不在磁盘上。保存时会重新写入。</translation>
    </message>
    <message>
        <source>%1 has been changed on disk.</source>
        <translation>%1 已在磁盘上更改。</translation>
    </message>
    <message>
        <source>This window has unsaved changes. Reload the file and discard them?</source>
        <translation>此窗口有未保存的更改。是否重新加载文件并放弃这些更改？</translation>
    </message>
    <message>
        <source>Reload</source>
        <extracomment>Button: reads the file from disk again and drops the changes made in the window</extracomment>
        <translation>重新加载</translation>
    </message>
    <message>
        <source>Keep my changes</source>
        <translation>保留我的更改</translation>
    </message>
    <message>
        <source>%1 has been changed on disk. Saving will ask before overwriting it.</source>
        <translation>%1 已在磁盘上更改。保存时会在覆盖前询问。</translation>
    </message>
    <message>
        <source>%1 has been changed on disk since this window last read or saved it.</source>
        <translation>自此窗口上次读取或保存以来，%1 已在磁盘上更改。</translation>
    </message>
    <message>
        <source>Overwrite it with the settings of this window, or reload it and discard the changes made here?</source>
        <translation>用此窗口的设置覆盖它，还是重新加载并放弃此处所做的更改？</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <extracomment>Button: saves the window&apos;s settings over the file changed on disk</extracomment>
        <translation>覆盖</translation>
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
        <translation>类型为“%1”的预设集合不存在</translation>
    </message>
</context>
<context>
    <name>GPvrTexture</name>
    <message>
        <source>Couldn&apos;t load texture: %1</source>
        <translation>无法加载纹理：%1</translation>
    </message>
    <message>
        <source>Failed to decode texture.</source>
        <translation>无法解码纹理。</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>内存不足。</translation>
    </message>
</context>
<context>
    <name>GRecentFileWidget</name>
    <message>
        <source>&lt;h3 %1&gt;Open recent project:&lt;/h3&gt;</source>
        <extracomment>%1 is a style attribute of the heading; keep it where it is</extracomment>
        <translation>&lt;h3 %1&gt;打开最近的项目：&lt;/h3&gt;</translation>
    </message>
</context>
<context>
    <name>GSimpleFilePathEdit</name>
    <message>
        <source>Open file selector</source>
        <extracomment>Tooltip of the button beside a file or folder path</extracomment>
        <translation>打开文件选择器</translation>
    </message>
</context>
<context>
    <name>GSizeWidget</name>
    <message>
        <source>Size must be a positive integer value</source>
        <translation>尺寸必须是正整数</translation>
    </message>
</context>
<context>
    <name>GUIntComboBox</name>
    <message>
        <source>Value must be a positive integer number</source>
        <translation>值必须是正整数</translation>
    </message>
</context>
<context>
    <name>GValidateButtonIgnoreFile</name>
    <message>
        <source>Ignore in file</source>
        <extracomment>Button: do not show this warning again for this project file</extracomment>
        <translation>在此文件中忽略</translation>
    </message>
</context>
<context>
    <name>GValidateButtonIgnoreGlobal</name>
    <message>
        <source>Ignore always</source>
        <extracomment>Button: never show this warning again, in any project</extracomment>
        <translation>始终忽略</translation>
    </message>
</context>
<context>
    <name>GpuTexture</name>
    <message>
        <source>Encoding %1 textures is not supported.</source>
        <translation>不支持编码 %1 纹理。</translation>
    </message>
    <message>
        <source>Decoding %1 textures is not supported.</source>
        <translation>不支持解码 %1 纹理。</translation>
    </message>
    <message>
        <source>Failed to decode ASTC texture: %1</source>
        <translation>无法解码 ASTC 纹理：%1</translation>
    </message>
    <message>
        <source>Invalid Basis Universal data</source>
        <translation>无效的 Basis Universal 数据</translation>
    </message>
    <message>
        <source>The Basis Universal data holds a %1 x %2 image, not %3 x %4</source>
        <translation>Basis Universal 数据包含的图像为 %1 x %2，而不是 %3 x %4</translation>
    </message>
    <message>
        <source>%1: Failed to inflate Zstandard supercompressed data</source>
        <translation>%1：无法解压 Zstandard 超压缩数据</translation>
    </message>
    <message>
        <source>%1: Unsupported KTX pixel format</source>
        <translation>%1：不支持的 KTX 像素格式</translation>
    </message>
    <message>
        <source>%1: Decoding %2 textures is not supported.</source>
        <translation>%1：不支持解码 %2 纹理。</translation>
    </message>
    <message>
        <source>%1: Illegal texture size %2 x %3</source>
        <translation>%1：纹理尺寸 %2 x %3 无效</translation>
    </message>
    <message>
        <source>%1: Illegal texture header</source>
        <translation>%1：纹理文件头无效</translation>
    </message>
    <message>
        <source>%1: Illegal texture file size</source>
        <translation>%1：纹理文件大小无效</translation>
    </message>
    <message>
        <source>%1: Illegal texture data size</source>
        <translation>%1：纹理数据大小无效</translation>
    </message>
    <message>
        <source>%1: Illegal texture metadata size</source>
        <translation>%1：纹理元数据大小无效</translation>
    </message>
    <message>
        <source>%1: Illegal texture metadata</source>
        <translation>%1：纹理元数据无效</translation>
    </message>
    <message>
        <source>%1: Illegal key/value data</source>
        <translation>%1：键/值数据无效</translation>
    </message>
    <message>
        <source>%1: Illegal data format descriptor</source>
        <translation>%1：数据格式描述符无效</translation>
    </message>
    <message>
        <source>%1: Illegal supercompression data</source>
        <translation>%1：超压缩数据无效</translation>
    </message>
    <message>
        <source>%1: Illegal level index</source>
        <translation>%1：级别索引无效</translation>
    </message>
    <message>
        <source>%1: Illegal ccz data length</source>
        <translation>%1：ccz 数据长度无效</translation>
    </message>
    <message>
        <source>%1: Illegal zipped KTX data</source>
        <translation>%1：zip 压缩的 KTX 数据无效</translation>
    </message>
    <message>
        <source>Unknown pixel format 0x%1</source>
        <translation>未知像素格式 0x%1</translation>
    </message>
    <message>
        <source>%1: Unsupported DDS pixel format</source>
        <translation>%1：不支持的 DDS 像素格式</translation>
    </message>
</context>
<context>
    <name>GzipData</name>
    <message>
        <source>%1: Failed to decompress gzip stream</source>
        <translation>%1：无法解压 gzip 数据流</translation>
    </message>
</context>
<context>
    <name>ImageExporter</name>
    <message>
        <source>Writing sprite sheet to %1</source>
        <translation>正在将精灵表写入 %1</translation>
    </message>
    <message>
        <source>Resulting image is empty.</source>
        <translation>生成的图像为空。</translation>
    </message>
    <message>
        <source>Output format not supported by PVR exporter</source>
        <translation>PVR 导出器不支持该输出格式</translation>
    </message>
    <message>
        <source>Pixel format not supported for selected texture format</source>
        <translation>所选纹理格式不支持该像素格式</translation>
    </message>
    <message>
        <source>PVRTC requires power-of-two textures. Please set size constraint POT.</source>
        <extracomment>POT (power of two) is a value of the size constraints setting</extracomment>
        <translation>PVRTC 需要尺寸为 2 的幂的纹理。请将尺寸约束设为 POT。</translation>
    </message>
    <message>
        <source>Rectangular PVRTC files might not be read on all platforms. Use &apos;force squared&apos; to fix this.</source>
        <extracomment>&apos;force squared&apos; is the name of a layout setting (square textures)</extracomment>
        <translation>矩形 PVRTC 文件可能无法在所有平台上读取。请使用 &apos;force squared&apos; 解决。</translation>
    </message>
    <message>
        <source>PVRTC compression with high quality might take some time...</source>
        <translation>高质量 PVRTC 压缩可能需要一些时间...</translation>
    </message>
    <message>
        <source>ASTC quality level out of range (0...%1).</source>
        <translation>ASTC 质量级别超出范围 (0...%1)。</translation>
    </message>
    <message>
        <source>BASISU quality level out of range (0...%1).</source>
        <translation>BASISU 质量级别超出范围 (0...%1)。</translation>
    </message>
    <message>
        <source>ETC1 quality level out of range (0...100).</source>
        <translation>ETC1 质量级别超出范围 (0...100)。</translation>
    </message>
    <message>
        <source>ETC2 quality level out of range (0...100).</source>
        <translation>ETC2 质量级别超出范围 (0...100)。</translation>
    </message>
    <message>
        <source>This texture format can not be used with png/jpg/bmp/tiff.</source>
        <translation>此纹理格式不能与 png/jpg/bmp/tiff 一起使用。</translation>
    </message>
    <message>
        <source>Failed to reduce the sprite sheet %1 to 256 colours.</source>
        <translation>无法将精灵表 %1 减少到 256 色。</translation>
    </message>
    <message>
        <source>Writing pngs with pngOptLevel &gt; 3 might take some time...</source>
        <extracomment>pngOptLevel is the name of the PNG optimisation level setting; keep it</extracomment>
        <translation>以 pngOptLevel &gt; 3 写入 PNG 可能需要一些时间...</translation>
    </message>
    <message>
        <source>ImageExporterUniversal can&apos;t write that format.</source>
        <translation>ImageExporterUniversal 无法写入该格式。</translation>
    </message>
</context>
<context>
    <name>ImageLoader</name>
    <message>
        <source>%1: Unknown file type</source>
        <translation>%1：未知文件类型</translation>
    </message>
    <message>
        <source>%1: Can&apos;t read this file type</source>
        <translation>%1：无法读取此类型的文件</translation>
    </message>
</context>
<context>
    <name>KtxReader</name>
    <message>
        <source>%1: Unknown file format</source>
        <translation>%1：未知文件格式</translation>
    </message>
    <message>
        <source>%1: Failed to load file</source>
        <translation>%1：无法加载文件</translation>
    </message>
</context>
<context>
    <name>PKMLoaderPlugin</name>
    <message>
        <source>%1: Unsupported pkm file format.</source>
        <translation>%1：不支持的 PKM 文件格式。</translation>
    </message>
    <message>
        <source>Failed to load image: %1 (Not a PKM file)</source>
        <translation>无法加载图像：%1（不是 PKM 文件）</translation>
    </message>
    <message>
        <source>%1: Invalid PKM data</source>
        <translation>%1：PKM 数据无效</translation>
    </message>
    <message>
        <source>%1: Failed to read file</source>
        <translation>%1：无法读取文件</translation>
    </message>
    <message>
        <source>%1: Invalid pkm header size</source>
        <translation>%1：PKM 文件头大小无效</translation>
    </message>
</context>
<context>
    <name>PSDLoaderPlugin</name>
    <message>
        <source>Failed to load image: %1</source>
        <translation>无法加载图像：%1</translation>
    </message>
    <message>
        <source>Out of memory while loading psd file: %1</source>
        <translation>加载 PSD 文件时内存不足：%1</translation>
    </message>
    <message>
        <source>Failed to open psd file: %1</source>
        <translation>无法打开 PSD 文件：%1</translation>
    </message>
</context>
<context>
    <name>PropertyByteArray</name>
    <message>
        <source>byte delta is corrupt: it does not decompress</source>
        <translation>字节增量已损坏：无法解压</translation>
    </message>
</context>
<context>
    <name>PropertyDescription</name>
    <message>
        <source>property &apos;%1&apos; already exists in preset &apos;%2&apos;</source>
        <translation>属性“%1”已存在于预设“%2”中</translation>
    </message>
    <message>
        <source>property &apos;%1&apos; does not exist in preset &apos;%2&apos;</source>
        <translation>属性“%1”不存在于预设“%2”中</translation>
    </message>
</context>
<context>
    <name>PropertyEdit</name>
    <message>
        <source>multiple values</source>
        <extracomment>Shown in a field when the selected items hold different values</extracomment>
        <translation>多个值</translation>
    </message>
    <message>
        <source>&apos;%1&apos; change</source>
        <extracomment>Undo menu entry; %1 is the name of the changed setting</extracomment>
        <translation>更改“%1”</translation>
    </message>
</context>
<context>
    <name>PropertyFilenameEdit</name>
    <message>
        <source>Select %1</source>
        <extracomment>File dialog title; %1 is the name of a setting, e.g. &quot;Texture file&quot;</extracomment>
        <translation>选择%1</translation>
    </message>
</context>
<context>
    <name>PropertyPresetCollection</name>
    <message>
        <source>cannot add unnamed property preset to collection &apos;%1&apos;</source>
        <translation>无法将未命名的预设添加到集合“%1”</translation>
    </message>
    <message>
        <source>property preset &apos;%1&apos; already exists in &apos;%2&apos;</source>
        <extracomment>%1 is the name of a preset, %2 the internal name of its type</extracomment>
        <translation>预设“%1”已存在于“%2”中</translation>
    </message>
    <message>
        <source>property preset &apos;%1&apos; not found in &apos;%2&apos;</source>
        <extracomment>%1 is the name of a preset, %2 the internal name of its type</extracomment>
        <translation>在“%2”中找不到预设“%1”</translation>
    </message>
</context>
<context>
    <name>PropertyReference</name>
    <message>
        <source>reference property may not be set to NULL</source>
        <translation>引用属性不能设为 NULL</translation>
    </message>
    <message>
        <source>cannot assign type &apos;%1&apos; to reference property of type &apos;%2&apos;</source>
        <extracomment>%1 and %2 are internal names of preset types</extracomment>
        <translation>无法将类型“%1”赋给类型为“%2”的引用属性</translation>
    </message>
</context>
<context>
    <name>PropertyReferenceEdit</name>
    <message>
        <source>(custom settings)</source>
        <extracomment>Last entry in a list of presets: the settings match no preset</extracomment>
        <translation>（自定义设置）</translation>
    </message>
    <message>
        <source>customize preset</source>
        <extracomment>Undo menu entry</extracomment>
        <translation>自定义预设</translation>
    </message>
</context>
<context>
    <name>PublishTransaction</name>
    <message>
        <source>Another publish of these outputs is under way (%1 is locked)</source>
        <extracomment>%1 is the path of the lock file of the output folder</extracomment>
        <translation>这些输出的另一次发布正在进行（%1 已锁定）</translation>
    </message>
    <message>
        <source>The output folder %1 cannot be written: %2</source>
        <extracomment>%1 is a folder path, %2 the system&apos;s error message</extracomment>
        <translation>无法写入输出文件夹 %1：%2</translation>
    </message>
    <message>
        <source>Cannot keep the publish&apos;s journal in %1: another file has that name</source>
        <extracomment>%1 is the path where the publish keeps its journal, which another file has</extracomment>
        <translation>无法在 %1 保存发布记录：另一个文件使用了该名称</translation>
    </message>
</context>
<context>
    <name>PvrTexLibReader</name>
    <message>
        <source>%1: File not found</source>
        <translation>%1：找不到文件</translation>
    </message>
    <message>
        <source>The content-protection key must be exactly 32 hexadecimal digits.</source>
        <translation>内容保护密钥必须恰好是 32 位十六进制数字。</translation>
    </message>
    <message>
        <source>Failed to load image: %1 (Illegal file header)</source>
        <translation>无法加载图像：%1（文件头无效）</translation>
    </message>
    <message>
        <source>%1: Image is encrypted, key required</source>
        <translation>%1：图像已加密，需要密钥</translation>
    </message>
    <message>
        <source>%1: Unknown compression</source>
        <translation>%1：未知的压缩方式</translation>
    </message>
    <message>
        <source>%1: Unsupported ccz version %2</source>
        <translation>%1：不支持的 ccz 版本 %2</translation>
    </message>
    <message>
        <source>%1: Invalid encryption key</source>
        <translation>%1：加密密钥无效</translation>
    </message>
    <message>
        <source>%1: Failed to decompress ccz data</source>
        <translation>%1：无法解压 ccz 数据</translation>
    </message>
    <message>
        <source>%1: Failed to load image</source>
        <translation>%1：无法加载图像</translation>
    </message>
    <message>
        <source>%1: Unknown file format</source>
        <translation>%1：未知文件格式</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>Failed to write file %1</source>
        <translation>无法写入文件 %1</translation>
    </message>
    <message>
        <source>Scaled sprite exceeds maximum texture size</source>
        <translation>缩放后的精灵超过最大纹理尺寸</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>preset collection of type &apos;%1&apos; already exists</source>
        <translation>类型为“%1”的预设集合已存在</translation>
    </message>
    <message>
        <source>&lt;key&gt; missing</source>
        <translation>缺少 &lt;key&gt;</translation>
    </message>
    <message>
        <source>Invalid pixel format for quant_linear</source>
        <translation>quant_linear 的像素格式无效</translation>
    </message>
    <message>
        <source>&lt;key&gt; missing in &lt;dict&gt;</source>
        <translation>&lt;dict&gt; 中缺少 &lt;key&gt;</translation>
    </message>
    <message>
        <source>&lt;date&gt; not yet supported</source>
        <translation>尚不支持 &lt;date&gt;</translation>
    </message>
    <message>
        <source>Unknown element type &lt;%1&gt;</source>
        <translation>未知元素类型 &lt;%1&gt;</translation>
    </message>
    <message>
        <source>No &lt;plist&gt; element found at the top-level of the XML file!</source>
        <translation>在 XML 文件的顶层未找到 &lt;plist&gt; 元素！</translation>
    </message>
    <message>
        <source>Unknown format for export : %1 (%2)</source>
        <translation>未知导出格式：%1 (%2)</translation>
    </message>
    <message>
        <source>cannot add property to list (expected item tag &apos;%1&apos;): wrong type</source>
        <translation>无法将属性添加到列表（预期项标签“%1”）：类型错误</translation>
    </message>
    <message>
        <source>element at index %1 in list (expected item tag &apos;%2&apos;) has wrong type</source>
        <extracomment>%1 is a position in the list (from 0), %2 an XML element name</extracomment>
        <translation>列表中索引 %1 处的元素（预期项标签“%2”）类型错误</translation>
    </message>
    <message>
        <source>property &apos;%1&apos; already exists in struct &apos;%2&apos;</source>
        <translation>属性“%1”已存在于结构“%2”中</translation>
    </message>
    <message>
        <source>requested undefined property &apos;%1&apos;</source>
        <translation>请求了未定义的属性“%1”</translation>
    </message>
    <message>
        <source>requested property &apos;%1&apos; has wrong type</source>
        <translation>请求的属性“%1”类型错误</translation>
    </message>
    <message>
        <source>No &lt;data&gt; element found at the top-level of the file (%1)!</source>
        <extracomment>%1 is the name of the XML element found instead; keep &lt;data&gt; as it is</extracomment>
        <translation>在文件 (%1) 的顶层未找到 &lt;data&gt; 元素！</translation>
    </message>
    <message>
        <source>Trying to parse a node of type %1 as %2 (line %3)</source>
        <extracomment>%1 is the XML element found, %2 the one expected, %3 a line number in the file</extracomment>
        <translation>无法将类型为 %1 的节点解析为 %2（第 %3 行）</translation>
    </message>
    <message>
        <source>invalid content in &lt;point_f&gt;</source>
        <translation>&lt;point_f&gt; 中的内容无效</translation>
    </message>
    <message>
        <source>invalid content in &lt;rect&gt;</source>
        <translation>&lt;rect&gt; 中的内容无效</translation>
    </message>
    <message>
        <source>&lt;key&gt; missing in &lt;QSize&gt;</source>
        <translation>&lt;QSize&gt; 中缺少 &lt;key&gt;</translation>
    </message>
    <message>
        <source>Trying to parse node of enum type %1 as %2 (line %3)</source>
        <extracomment>%1 is the enumeration type named in the file, %2 the one expected, %3 a line number in the file</extracomment>
        <translation>无法将枚举类型 %1 的节点解析为 %2（第 %3 行）</translation>
    </message>
    <message>
        <source>Trying to parse a node of type %1 as %2</source>
        <extracomment>%1 is the XML element found, %2 the name of the data type expected</extracomment>
        <translation>无法将类型为 %1 的节点解析为 %2</translation>
    </message>
    <message>
        <source>&lt;key&gt; missing in &lt;struct&gt;</source>
        <translation>&lt;struct&gt; 中缺少 &lt;key&gt;</translation>
    </message>
    <message>
        <source>property editor: type conflict in multi-selection&apos;</source>
        <translation>属性编辑器：多选中的类型冲突&apos;</translation>
    </message>
</context>
<context>
    <name>QtFallbackLoaderPlugin</name>
    <message>
        <source>Failed to open file: %1</source>
        <translation>无法打开文件：%1</translation>
    </message>
    <message>
        <source>%1: Broken PNG file: chunk %2 runs past the end of the file</source>
        <extracomment>%2 is the four-letter name of a PNG chunk, such as IDAT</extracomment>
        <translation>%1：PNG 文件已损坏：数据块 %2 超出了文件末尾</translation>
    </message>
    <message>
        <source>Failed to load image: %1</source>
        <translation>无法加载图像：%1</translation>
    </message>
</context>
<context>
    <name>TGALoaderPlugin</name>
    <message>
        <source>%1: Failed to decode TGA data</source>
        <translation>%1：无法解码 TGA 数据</translation>
    </message>
    <message>
        <source>%1: Illegal image size %2 x %3</source>
        <translation>%1：图像尺寸 %2 x %3 无效</translation>
    </message>
    <message>
        <source>%1: Illegal colour map (the file ends inside it)</source>
        <translation>%1：调色板无效（文件在调色板中途结束）</translation>
    </message>
    <message>
        <source>%1: Illegal image data (the file ends before the image does)</source>
        <translation>%1：图像数据无效（文件在图像结束前结束）</translation>
    </message>
    <message>
        <source>Out of memory while loading tga file</source>
        <translation>加载 TGA 文件时内存不足</translation>
    </message>
    <message>
        <source>%1: Illegal colour-map index %2</source>
        <translation>%1：调色板索引 %2 无效</translation>
    </message>
    <message>
        <source>%1: Illegal run-length packet (it runs past the end of the image)</source>
        <translation>%1：游程编码数据包无效（超出了图像末尾）</translation>
    </message>
    <message>
        <source>%1: Failed to open file for reading</source>
        <translation>%1：无法打开文件进行读取</translation>
    </message>
</context>
<context>
    <name>UpdateFeed</name>
    <message>
        <source>Update check failed</source>
        <translation>检查更新失败</translation>
    </message>
    <message>
        <source>Can&apos;t read app cast feed. (No XML)</source>
        <translation>无法读取更新源。（不是 XML）</translation>
    </message>
    <message>
        <source>Can&apos;t read app cast feed. (Not RSS)</source>
        <translation>无法读取更新源。（不是 RSS）</translation>
    </message>
    <message>
        <source>Can&apos;t read app cast feed. (No channel found)</source>
        <translation>无法读取更新源。（未找到频道）</translation>
    </message>
    <message>
        <source>No new updates available</source>
        <translation>没有可用的新更新</translation>
    </message>
    <message>
        <source>There are no new updates available for %1</source>
        <extracomment>%1 is the application name</extracomment>
        <translation>%1 没有可用的新更新</translation>
    </message>
</context>
<context>
    <name>UpdaterDialog</name>
    <message>
        <source>A newer version of %1 is available!</source>
        <extracomment>%1 is the application name</extracomment>
        <translation>%1 有更新的版本可用！</translation>
    </message>
    <message>
        <source>%1 %2 is now available - you have %3. Would you like to download it now?</source>
        <extracomment>%1 is the application name, %2 the new version, %3 the installed version</extracomment>
        <translation>%1 %2 现已推出——您当前使用的是 %3。是否立即下载？</translation>
    </message>
    <message>
        <source>New version available</source>
        <translation>有新版本可用</translation>
    </message>
    <message>
        <source>Release Notes:</source>
        <translation>发行说明：</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>跳过此版本</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>稍后提醒</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>安装更新</translation>
    </message>
</context>
<context>
    <name>WebpLoaderPlugin</name>
    <message>
        <source>Failed to decode webp data: %1</source>
        <translation>无法解码 WebP 数据：%1</translation>
    </message>
    <message>
        <source>Failed to open file %1</source>
        <translation>无法打开文件 %1</translation>
    </message>
</context>
<context>
    <name>WorkerPool</name>
    <message>
        <source>Could not start a worker thread: %1</source>
        <translation>无法启动工作线程：%1</translation>
    </message>
</context>
<context>
    <name>XmlNestingCheck</name>
    <message>
        <source>The XML elements are nested more than %1 levels deep.</source>
        <extracomment>%1 is the greatest number of levels accepted</extracomment>
        <translation>XML 元素的嵌套超过了 %1 层。</translation>
    </message>
</context>
<context>
    <name>ZoomWidget</name>
    <message>
        <source>Zoom:</source>
        <translation>缩放：</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom 1:1</source>
        <extracomment>Button: shows the sheet at its actual size</extracomment>
        <translation>缩放 1:1</translation>
    </message>
    <message>
        <source>Zoom Fit</source>
        <extracomment>Button: zooms so the whole sheet fits the view</extracomment>
        <translation>适应窗口</translation>
    </message>
    <message>
        <source>Auto Zoom</source>
        <extracomment>Check box: keeps the whole sheet fitted into the view</extracomment>
        <translation>自动缩放</translation>
    </message>
    <message>
        <source>Zoom</source>
        <extracomment>Heading in the tooltip that lists the zoom shortcuts</extracomment>
        <translation>缩放</translation>
    </message>
    <message>
        <source>in</source>
        <extracomment>Zoom shortcuts tooltip: what Ctrl + does (zoom in)</extracomment>
        <translation>放大</translation>
    </message>
    <message>
        <source>out</source>
        <extracomment>Zoom shortcuts tooltip: what Ctrl - does (zoom out)</extracomment>
        <translation>缩小</translation>
    </message>
    <message>
        <source>fit</source>
        <extracomment>Zoom shortcuts tooltip: what Ctrl 0 does (fit the sheet into the view)</extracomment>
        <translation>适应</translation>
    </message>
    <message>
        <source>Wheel</source>
        <extracomment>The mouse wheel, in the key combination Alt+Wheel</extracomment>
        <translation>滚轮</translation>
    </message>
    <message>
        <source>continuous</source>
        <extracomment>Zoom shortcuts tooltip: what Alt+Wheel does (zoom smoothly in and out)</extracomment>
        <translation>连续</translation>
    </message>
    <message>
        <source>Pan</source>
        <extracomment>Heading in the tooltip: shortcuts that move (pan) the view</extracomment>
        <translation>平移</translation>
    </message>
    <message>
        <source>Space</source>
        <extracomment>The space bar key, in the combination Space + Drag</extracomment>
        <translation>空格</translation>
    </message>
    <message>
        <source>Drag</source>
        <extracomment>Dragging with the mouse, in the combination Space + Drag</extracomment>
        <translation>拖动</translation>
    </message>
    <message>
        <source>pan view</source>
        <extracomment>Zoom shortcuts tooltip: what Space + Drag does</extracomment>
        <translation>平移视图</translation>
    </message>
</context>
</TS>
