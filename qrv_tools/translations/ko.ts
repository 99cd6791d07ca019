<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>About</name>
    <message>
        <source>About</source>
        <extracomment>Window title of the About box</extracomment>
        <translation>정보</translation>
    </message>
    <message>
        <source>Sprite sheet packer</source>
        <extracomment>Shown under the program&apos;s name in the About picture</extracomment>
        <translation>스프라이트 시트 패커</translation>
    </message>
    <message>
        <source>Version</source>
        <extracomment>Shown in the About picture before the version number</extracomment>
        <translation>버전</translation>
    </message>
</context>
<context>
    <name>AstcCpuSupport</name>
    <message>
        <source>The CPU of this computer does not support the AVX2 instruction set, which is required for reading and writing ASTC textures.</source>
        <translation>이 컴퓨터의 CPU는 ASTC 텍스처를 읽고 쓰는 데 필요한 AVX2 명령어 집합을 지원하지 않습니다.</translation>
    </message>
</context>
<context>
    <name>AstcFileReader</name>
    <message>
        <source>Unsupported ASTC block dimensions: %1x%2</source>
        <translation>지원되지 않는 ASTC 블록 크기: %1x%2</translation>
    </message>
    <message>
        <source>%1: Failed to open ASTC file</source>
        <translation>%1: ASTC 파일을 열지 못했습니다</translation>
    </message>
    <message>
        <source>%1: File too small to be a valid ASTC file</source>
        <translation>%1: 파일이 너무 작아 올바른 ASTC 파일이 아닙니다</translation>
    </message>
    <message>
        <source>%1: Invalid ASTC magic number</source>
        <translation>%1: ASTC 매직 넘버가 잘못되었습니다</translation>
    </message>
</context>
<context>
    <name>AutoUpdater</name>
    <message>
        <source>Failed to start update</source>
        <translation>업데이트를 시작하지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to start:
%1</source>
        <extracomment>%1 is the path of the downloaded installer</extracomment>
        <translation>시작하지 못했습니다:
%1</translation>
    </message>
</context>
<context>
    <name>BasisFileReader</name>
    <message>
        <source>%1: Failed to open file for reading</source>
        <translation>%1: 읽기용으로 파일을 열지 못했습니다</translation>
    </message>
    <message>
        <source>%1: Invalid .basis file header</source>
        <translation>%1: .basis 파일 헤더가 잘못되었습니다</translation>
    </message>
    <message>
        <source>%1: Failed to transcode image: %2</source>
        <translation>%1: 이미지를 트랜스코딩하지 못했습니다: %2</translation>
    </message>
</context>
<context>
    <name>BasisUniversalTool</name>
    <message>
        <source>Failed to create a temporary folder for Basis Universal: %1</source>
        <translation>Basis Universal용 임시 폴더를 만들지 못했습니다: %1</translation>
    </message>
    <message>
        <source>Failed to write the Basis Universal input file in %1</source>
        <translation>Basis Universal 입력 파일을 %1에 쓰지 못했습니다</translation>
    </message>
    <message>
        <source>Basis transcoding failed with error code %1</source>
        <translation>Basis 트랜스코딩이 오류 코드 %1(으)로 실패했습니다</translation>
    </message>
    <message>
        <source>Basis transcoding failed: the tool unpacked no image</source>
        <translation>Basis 트랜스코딩 실패: 도구가 이미지를 풀어내지 못했습니다</translation>
    </message>
</context>
<context>
    <name>DesktopInteraction</name>
    <message>
        <source>Reveal in File Manager</source>
        <translation>파일 관리자에서 보기</translation>
    </message>
    <message>
        <source>Open address</source>
        <extracomment>Title of the message shown when no program opened a web address</extracomment>
        <translation>주소 열기</translation>
    </message>
    <message>
        <source>No program on this system opened the address.</source>
        <translation>이 시스템의 어떤 프로그램도 주소를 열지 않았습니다.</translation>
    </message>
    <message>
        <source>Copy it into a web browser:</source>
        <translation>웹 브라우저에 복사하십시오:</translation>
    </message>
</context>
<context>
    <name>DomHelper</name>
    <message>
        <source>Can&apos;t read %1</source>
        <translation>%1을(를) 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>Can&apos;t read %1: (%2,%3) %4 </source>
        <extracomment>%1 is a file path, %2 a line and %3 a column in it, %4 the XML parser&apos;s message</extracomment>
        <translation>%1을(를) 읽을 수 없습니다: (%2,%3) %4 </translation>
    </message>
    <message>
        <source>Missing value &lt;%1&gt; as subelement of %2</source>
        <extracomment>%1 is an XML element name, %2 the path of the element that lacks it</extracomment>
        <translation>%2의 하위 요소로 값 &lt;%1&gt;이(가) 없습니다</translation>
    </message>
    <message>
        <source>Illegal value for %1: %2, expected bool (yes,no,true,false,0,1)</source>
        <extracomment>%1 is an XML element name, %2 the value found; keep the accepted values in brackets as they are</extracomment>
        <translation>%1의 값이 잘못되었습니다: %2. bool(yes,no,true,false,0,1)이 필요합니다</translation>
    </message>
    <message>
        <source>Illegal value for %1: %2, expected int</source>
        <extracomment>%1 is an XML element name, %2 the value found; &quot;int&quot; is a whole number</extracomment>
        <translation>%1의 값이 잘못되었습니다: %2. int가 필요합니다</translation>
    </message>
    <message>
        <source>Illegal value for %1: %2, expected float</source>
        <extracomment>%1 is an XML element name, %2 the value found; &quot;float&quot; is a decimal number</extracomment>
        <translation>%1의 값이 잘못되었습니다: %2. float가 필요합니다</translation>
    </message>
    <message>
        <source>Content of &lt;%1&gt; may not be empty</source>
        <extracomment>%1 is an XML element name</extracomment>
        <translation>&lt;%1&gt;의 내용은 비어 있을 수 없습니다</translation>
    </message>
</context>
<context>
    <name>DownloadDialog</name>
    <message>
        <source>Downloading %1</source>
        <extracomment>Window title; %1 is the application name</extracomment>
        <translation>%1 다운로드 중</translation>
    </message>
    <message>
        <source>Downloading</source>
        <extracomment>Label above the progress bar of a download</extracomment>
        <translation>다운로드 중</translation>
    </message>
    <message>
        <source>Abort</source>
        <extracomment>Button: stops the download</extracomment>
        <translation>중단</translation>
    </message>
    <message>
        <source>Downloading update</source>
        <translation>업데이트 다운로드 중</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>다운로드 실패</translation>
    </message>
    <message>
        <source>Too many redirects.</source>
        <translation>리디렉션이 너무 많습니다.</translation>
    </message>
    <message>
        <source>Failed to verify download</source>
        <translation>다운로드를 확인하지 못했습니다</translation>
    </message>
    <message>
        <source>The downloaded update could not be verified and was not saved. Please try again later. If this keeps happening, please contact our support: %1</source>
        <extracomment>%1 is the web address of the support page</extracomment>
        <translation>다운로드한 업데이트를 확인할 수 없어 저장하지 않았습니다. 나중에 다시 시도하십시오. 이 문제가 계속되면 지원팀에 문의하십시오: %1</translation>
    </message>
    <message>
        <source>Failed to save update</source>
        <translation>업데이트를 저장하지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to write update to %1</source>
        <extracomment>%1 is a file path</extracomment>
        <translation>업데이트를 %1에 쓰지 못했습니다</translation>
    </message>
</context>
<context>
    <name>Ed25519</name>
    <message>
        <source>Failed to initialise the signature library.</source>
        <translation>서명 라이브러리를 초기화하지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to create ED25529 seed.</source>
        <translation>ED25529 시드를 생성하지 못했습니다.</translation>
    </message>
    <message>
        <source>Private key does not match the public key</source>
        <translation>개인 키가 공개 키와 일치하지 않습니다</translation>
    </message>
</context>
<context>
    <name>FeedbackDialog</name>
    <message>
        <source>Feedback</source>
        <extracomment>Window title of the feedback dialog (a noun)</extracomment>
        <translation>피드백</translation>
    </message>
    <message>
        <source>By clicking &quot;Send&quot; you agree that the data entered above, together with the application name and version, the operating system%1, is sent to us over an encrypted connection and stored to answer your request, as our &lt;a href=&apos;%2&apos;&gt;privacy policy&lt;/a&gt; describes. You can withdraw this consent at any time for the future.</source>
        <extracomment>%1 is empty or more items sent, each after a comma (e.g. &quot;, exporter&quot;); %2 is the web address of the privacy policy</extracomment>
        <translation>&quot;보내기&quot;를 클릭하면 위에 입력한 데이터가 애플리케이션 이름 및 버전, 운영 체제%1과(와) 함께 암호화된 연결을 통해 당사로 전송되고, &lt;a href=&apos;%2&apos;&gt;개인정보 처리방침&lt;/a&gt;에 설명된 대로 요청에 답변하기 위해 저장되는 데 동의하게 됩니다. 이 동의는 언제든지 향후에 대해 철회할 수 있습니다.</translation>
    </message>
    <message>
        <source>Send</source>
        <extracomment>Button: sends the message</extracomment>
        <translation>보내기</translation>
    </message>
    <message>
        <source>What do you like, what can we do better?</source>
        <translation>마음에 드는 점은 무엇이고, 어떤 점을 개선하면 좋을까요?</translation>
    </message>
    <message>
        <source>Quick Feedback</source>
        <translation>빠른 피드백</translation>
    </message>
    <message>
        <source>Topic:</source>
        <extracomment>Label of a one-line field: the subject of the message</extracomment>
        <translation>주제:</translation>
    </message>
    <message>
        <source>Your question:</source>
        <translation>질문:</translation>
    </message>
    <message>
        <source>Have you checked our &lt;a href=&apos;%1&apos;&gt;knowledge base&lt;/a&gt;?</source>
        <translation>&lt;a href=&apos;%1&apos;&gt;기술 자료&lt;/a&gt;를 확인해 보셨습니까?</translation>
    </message>
    <message>
        <source>Support Question</source>
        <translation>지원 문의</translation>
    </message>
    <message>
        <source>What feature would you like to see added or improved?</source>
        <translation>어떤 기능이 추가되거나 개선되기를 원하십니까?</translation>
    </message>
    <message>
        <source>How important is this to you?</source>
        <translation>이 기능이 얼마나 중요합니까?</translation>
    </message>
    <message>
        <source>Nice to have</source>
        <extracomment>An answer to &quot;How important is this to you?&quot; (a requested feature)</extracomment>
        <translation>있으면 좋음</translation>
    </message>
    <message>
        <source>Very important</source>
        <extracomment>An answer to &quot;How important is this to you?&quot; (a requested feature)</extracomment>
        <translation>매우 중요</translation>
    </message>
    <message>
        <source>Deal breaker</source>
        <extracomment>An answer to &quot;How important is this to you?&quot;: without the feature the product is of no use to the user</extracomment>
        <translation>필수</translation>
    </message>
    <message>
        <source>Feature Request</source>
        <extracomment>Tab title in the feedback dialog (a noun)</extracomment>
        <translation>기능 요청</translation>
    </message>
    <message>
        <source>What did you expect to happen? What happened instead?</source>
        <translation>어떤 결과를 예상했습니까? 실제로는 어떻게 되었습니까?</translation>
    </message>
    <message>
        <source>What steps will reproduce this problem?</source>
        <translation>이 문제를 재현하는 단계는 무엇입니까?</translation>
    </message>
    <message>
        <source>This is a critical bug</source>
        <translation>심각한 버그입니다</translation>
    </message>
    <message>
        <source>Bug Report</source>
        <translation>버그 보고</translation>
    </message>
    <message>
        <source>%1 crash reporter</source>
        <extracomment>Window title; %1 is the application name</extracomment>
        <translation>%1 충돌 보고 도구</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sorry, %1 crashed!&lt;/b&gt;&lt;br&gt;&lt;br&gt;Please describe what you did just before the crash. (optional)</source>
        <extracomment>%1 is the application name</extracomment>
        <translation>&lt;b&gt;죄송합니다. %1이(가) 충돌했습니다!&lt;/b&gt;&lt;br&gt;&lt;br&gt;충돌 직전에 무엇을 하고 있었는지 설명해 주십시오. (선택 사항)</translation>
    </message>
    <message>
        <source>You are sending the following information:</source>
        <translation>다음 정보를 보냅니다:</translation>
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
        <translation>압축된 충돌 보고서(크기 %1 kB)

포함 내용:
  - 시그널과 오류 주소
  - 충돌한 스레드의 호출 스택(각 프레임의 라이브러리와 오프셋)
  - 로드된 라이브러리
  - 프로그램 버전
프로젝트 데이터나 프로세스 메모리는 포함되지 않습니다!
</translation>
    </message>
    <message>
        <source>Your &amp;email:</source>
        <translation>이메일(&amp;E):</translation>
    </message>
    <message>
        <source>Optional: so we can tell you when it&apos;s fixed</source>
        <translation>선택 사항: 수정되면 알려 드립니다</translation>
    </message>
    <message>
        <source>Required: we answer by email</source>
        <translation>필수: 이메일로 답변합니다</translation>
    </message>
    <message>
        <source>Optional: so we can ask follow-up questions</source>
        <translation>선택 사항: 추가 질문을 드릴 수 있습니다</translation>
    </message>
    <message>
        <source>Optional</source>
        <extracomment>Placeholder text of the email address field</extracomment>
        <translation>선택 사항</translation>
    </message>
    <message>
        <source>Please enter a valid email address:</source>
        <translation>유효한 이메일 주소를 입력하십시오:</translation>
    </message>
    <message>
        <source>Please enter a valid email address or leave the field empty:</source>
        <translation>유효한 이메일 주소를 입력하거나 필드를 비워 두십시오:</translation>
    </message>
    <message>
        <source>Sending feedback</source>
        <translation>피드백 보내기</translation>
    </message>
    <message>
        <source>Sending feedback...</source>
        <translation>피드백을 보내는 중...</translation>
    </message>
    <message>
        <source>The feedback service redirected to another address: %1</source>
        <extracomment>%1 is a web address</extracomment>
        <translation>피드백 서비스가 다른 주소로 리디렉션했습니다: %1</translation>
    </message>
    <message>
        <source>Message sent</source>
        <translation>메시지를 보냈습니다</translation>
    </message>
    <message>
        <source>Thank you! Your message has been sent.</source>
        <translation>감사합니다! 메시지를 보냈습니다.</translation>
    </message>
    <message>
        <source>Thank you! Your message has been sent.

Replies will go to: %1</source>
        <extracomment>%1 is the email address the user entered</extracomment>
        <translation>감사합니다! 메시지를 보냈습니다.

답변 받을 주소: %1</translation>
    </message>
    <message>
        <source>Sending message failed</source>
        <translation>메시지를 보내지 못했습니다</translation>
    </message>
</context>
<context>
    <name>FileTools</name>
    <message>
        <source>Failed to write %1: %2</source>
        <extracomment>%1 is a file path, %2 the reason (e.g. &quot;Is a folder&quot; or the system&apos;s error message)</extracomment>
        <translation>%1을(를) 쓰지 못했습니다: %2</translation>
    </message>
    <message>
        <source>Is a folder</source>
        <extracomment>Reason a file cannot be written: its path names a folder</extracomment>
        <translation>폴더입니다</translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <extracomment>Reason a folder cannot be created; %1 is the path of an existing folder on the way</extracomment>
        <translation>%1에 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder</source>
        <extracomment>Reason a folder cannot be created; %1 is a path on the way that is a file</extracomment>
        <translation>%1은(는) 폴더가 아니라 파일입니다</translation>
    </message>
    <message>
        <source>Cannot create the folder %1: %2</source>
        <extracomment>%1 is a folder path, %2 the reason</extracomment>
        <translation>폴더 %1을(를) 만들 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Failed to load %1: %2</source>
        <extracomment>%1 is a file path, %2 the system&apos;s reason</extracomment>
        <translation>%1을(를) 불러오지 못했습니다: %2</translation>
    </message>
    <message>
        <source>Failed to read %1: %2</source>
        <extracomment>%1 is a file path, %2 the system&apos;s reason</extracomment>
        <translation>%1을(를) 읽지 못했습니다: %2</translation>
    </message>
    <message>
        <source>Waiting for a program to read %1</source>
        <extracomment>%1 is the path of a named pipe that the output is written into</extracomment>
        <translation>%1을(를) 읽을 프로그램을 기다리는 중</translation>
    </message>
    <message>
        <source>No program opened the pipe for reading</source>
        <extracomment>Reason a file cannot be written: it is a named pipe that no program opened to read</extracomment>
        <translation>파이프를 읽기용으로 연 프로그램이 없습니다</translation>
    </message>
    <message>
        <source>%1 is a link to %2, which does not exist</source>
        <extracomment>Reason a folder cannot be created; %1 is a symbolic link on the way, %2 the missing path it leads to</extracomment>
        <translation>%1은(는) 존재하지 않는 %2에 대한 링크입니다</translation>
    </message>
</context>
<context>
    <name>GApplication</name>
    <message>
        <source>Please report to </source>
        <extracomment>The support email address follows the text</extracomment>
        <translation>다음으로 보고해 주십시오: </translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>창(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;New project</source>
        <translation>새 프로젝트(&amp;N)</translation>
    </message>
    <message>
        <source>Create a new project</source>
        <translation>새 프로젝트를 만듭니다</translation>
    </message>
    <message>
        <source>&amp;Open project...</source>
        <translation>프로젝트 열기(&amp;O)...</translation>
    </message>
    <message>
        <source>Open an existing project</source>
        <translation>기존 프로젝트를 엽니다</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>환경 설정...</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>환경 설정</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>종료(&amp;X)</translation>
    </message>
    <message>
        <source>Exit the application</source>
        <translation>애플리케이션을 종료합니다</translation>
    </message>
    <message>
        <source>&amp;About %1</source>
        <extracomment>Menu command; %1 is the application name</extracomment>
        <translation>%1 정보(&amp;A)</translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation>애플리케이션 정보 상자를 표시합니다</translation>
    </message>
    <message>
        <source>Documentation...</source>
        <translation>문서...</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>문서</translation>
    </message>
    <message>
        <source>Tutorials...</source>
        <translation>튜토리얼...</translation>
    </message>
    <message>
        <source>Tutorials</source>
        <translation>튜토리얼</translation>
    </message>
    <message>
        <source>License Agreements...</source>
        <translation>사용권 계약...</translation>
    </message>
    <message>
        <source>License Agreements</source>
        <translation>사용권 계약</translation>
    </message>
    <message>
        <source>Acknowledgements...</source>
        <translation>감사의 글...</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>감사의 글</translation>
    </message>
    <message>
        <source>Send feedback ...</source>
        <translation>피드백 보내기...</translation>
    </message>
    <message>
        <source>Send feedback, feature requests, bug reports</source>
        <translation>피드백, 기능 요청, 버그 보고를 보냅니다</translation>
    </message>
    <message>
        <source>Feedback</source>
        <extracomment>Short label of the toolbar button that opens the feedback dialog</extracomment>
        <translation>피드백</translation>
    </message>
    <message>
        <source>Check for updates ...</source>
        <translation>업데이트 확인...</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>파일 열기</translation>
    </message>
    <message>
        <source>Caught unhandled error:&lt;br/&gt;%1&lt;br/&gt;</source>
        <extracomment>%1 is the error message; a line asking to report it follows</extracomment>
        <translation>처리되지 않은 오류가 발생했습니다:&lt;br/&gt;%1&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Caught unhandled exception:&lt;br/&gt;%1&lt;br/&gt;</source>
        <extracomment>%1 is the error message; a line asking to report it follows</extracomment>
        <translation>처리되지 않은 예외가 발생했습니다:&lt;br/&gt;%1&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Caught unhandled exception of unknown type. Please report to </source>
        <extracomment>The support email address follows the text</extracomment>
        <translation>알 수 없는 유형의 처리되지 않은 예외가 발생했습니다. 다음으로 보고해 주십시오: </translation>
    </message>
    <message>
        <source>Critical Exception</source>
        <translation>심각한 예외</translation>
    </message>
    <message>
        <source>%1 cannot be opened here.</source>
        <translation>%1은(는) 여기에서 열 수 없습니다.</translation>
    </message>
    <message>
        <source>Only the file types that the dialog lists open in this window.</source>
        <translation>이 창에서는 대화 상자에 나열된 파일 형식만 열 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>GBitEditor</name>
    <message>
        <source>Bit&apos;s name</source>
        <extracomment>Column heading above the names of the single bits of a value</extracomment>
        <translation>비트 이름</translation>
    </message>
    <message>
        <source>All</source>
        <extracomment>Button: sets all bits of the value</extracomment>
        <translation>모두</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>Button: clears all bits of the value</extracomment>
        <translation>없음</translation>
    </message>
    <message>
        <source>Inv.</source>
        <extracomment>Button, short for &quot;Invert&quot;: flips all bits of the value</extracomment>
        <translation>반전</translation>
    </message>
</context>
<context>
    <name>GComboBox</name>
    <message>
        <source>Value must not be empty</source>
        <translation>값은 비어 있을 수 없습니다</translation>
    </message>
</context>
<context>
    <name>GCoreApplication</name>
    <message>
        <source>Caught unhandled exception! Please report to </source>
        <extracomment>The support email address follows the text</extracomment>
        <translation>처리되지 않은 예외가 발생했습니다! 다음으로 보고해 주십시오: </translation>
    </message>
</context>
<context>
    <name>GDirectoryEdit</name>
    <message>
        <source>Open file selector</source>
        <extracomment>Tooltip of the button beside a file or folder path</extracomment>
        <translation>파일 선택기 열기</translation>
    </message>
</context>
<context>
    <name>GDoubleComboBox</name>
    <message>
        <source>Value must be an floating point number</source>
        <translation>값은 부동 소수점 수여야 합니다</translation>
    </message>
</context>
<context>
    <name>GFileAssociationHandlerXdg</name>
    <message>
        <source>%1 failed: %2</source>
        <extracomment>%1 is the name of a system tool (e.g. xdg-mime), %2 its output or error message</extracomment>
        <translation>%1 실패: %2</translation>
    </message>
    <message>
        <source>Not an icon image</source>
        <translation>아이콘 이미지가 아닙니다</translation>
    </message>
</context>
<context>
    <name>GFileDialog</name>
    <message>
        <source>All known types (%1)</source>
        <extracomment>File type filter of a file dialog; %1 is a list of patterns such as *.png *.jpg</extracomment>
        <translation>알려진 모든 형식(%1)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>모든 파일(*.*)</translation>
    </message>
</context>
<context>
    <name>GFileNameEdit</name>
    <message>
        <source>Open file selector</source>
        <extracomment>Tooltip of the button beside a file or folder path</extracomment>
        <translation>파일 선택기 열기</translation>
    </message>
</context>
<context>
    <name>GFrameworkSelector</name>
    <message>
        <source>Convert</source>
        <extracomment>Button: switches the project to the chosen data format</extracomment>
        <translation>변환</translation>
    </message>
    <message>
        <source>Create your own data format...</source>
        <translation>직접 데이터 포맷 만들기...</translation>
    </message>
    <message>
        <source>popular</source>
        <extracomment>Heading of a group in the list of data formats (frameworks)</extracomment>
        <translation>인기</translation>
    </message>
    <message>
        <source>generic</source>
        <extracomment>Heading of a group in the list of data formats: formats not made for one framework</extracomment>
        <translation>일반</translation>
    </message>
    <message>
        <source>all</source>
        <extracomment>Heading of a group in the list of data formats: every format</extracomment>
        <translation>모두</translation>
    </message>
    <message>
        <source>Convert to framework</source>
        <translation>프레임워크로 변환</translation>
    </message>
    <message>
        <source>&lt;b&gt;Convert to framework:&lt;/b&gt;</source>
        <translation>&lt;b&gt;프레임워크로 변환:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Search</source>
        <extracomment>Placeholder text of the field that filters the list of data formats</extracomment>
        <translation>검색</translation>
    </message>
    <message>
        <source>Update project settings to recommended values</source>
        <translation>프로젝트 설정을 권장 값으로 업데이트</translation>
    </message>
</context>
<context>
    <name>GHelpBox</name>
    <message>
        <source>Ignore in project</source>
        <extracomment>Button: hide this hint in this project only</extracomment>
        <translation>프로젝트에서 무시</translation>
    </message>
    <message>
        <source>Ignore always</source>
        <extracomment>Button: hide this hint in every project</extracomment>
        <translation>항상 무시</translation>
    </message>
    <message>
        <source>Remind me later</source>
        <extracomment>Button: hide this hint now, show it again later</extracomment>
        <translation>나중에 알림</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <extracomment>Button: never show this hint again</extracomment>
        <translation>다시 표시 안 함</translation>
    </message>
</context>
<context>
    <name>GHexLineEdit</name>
    <message>
        <source>Not a valid hexadecimal value. Allowed characters are 0-9 a-f.</source>
        <translation>유효한 16진수 값이 아닙니다. 허용되는 문자는 0-9 a-f입니다.</translation>
    </message>
    <message>
        <source>The value must consist of %1 hex characters (currently: %2)</source>
        <extracomment>%1 is the number of hexadecimal digits required, %2 the number entered</extracomment>
        <translation>값은 16진수 %1자로 이루어져야 합니다(현재: %2)</translation>
    </message>
    <message>
        <source>Minimum length: %1 hex characters (currently: %2)</source>
        <extracomment>%1 is the least number of hexadecimal digits allowed, %2 the number entered</extracomment>
        <translation>최소 길이: 16진수 %1자(현재: %2)</translation>
    </message>
    <message>
        <source>Maximum length: %1 hex characters (currently: %2)</source>
        <extracomment>%1 is the largest number of hexadecimal digits allowed, %2 the number entered</extracomment>
        <translation>최대 길이: 16진수 %1자(현재: %2)</translation>
    </message>
</context>
<context>
    <name>GIntComboBox</name>
    <message>
        <source>Value must be an integer number</source>
        <translation>값은 정수여야 합니다</translation>
    </message>
</context>
<context>
    <name>GListDialog</name>
    <message>
        <source>Dialog</source>
        <extracomment>Default window title, normally replaced by a more specific one</extracomment>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>Something happened:</source>
        <translation>문제가 발생했습니다:</translation>
    </message>
</context>
<context>
    <name>GLogServer</name>
    <message>
        <source>Cannot write the log file %1: %2</source>
        <extracomment>%1 is the file named by the environment variable QRV_LOG_FILE, %2 the reason (the system&apos;s error message, or e.g. &quot;Is a folder&quot;)</extracomment>
        <translation>로그 파일 %1에 쓸 수 없습니다: %2</translation>
    </message>
</context>
<context>
    <name>GMainWindow</name>
    <message>
        <source>&amp;Save project</source>
        <translation>프로젝트 저장(&amp;S)</translation>
    </message>
    <message>
        <source>Save the project to disk</source>
        <translation>프로젝트를 디스크에 저장합니다</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>다른 이름으로 저장(&amp;A)...</translation>
    </message>
    <message>
        <source>Save the project under a new name</source>
        <translation>프로젝트를 새 이름으로 저장합니다</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Menu command: closes the project</extracomment>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Close project</source>
        <translation>프로젝트 닫기</translation>
    </message>
    <message>
        <source>The document has been modified.</source>
        <translation>문서가 수정되었습니다.</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>변경 사항을 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>프로젝트 저장</translation>
    </message>
    <message>
        <source>Open recent</source>
        <translation>최근 항목 열기</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>편집(&amp;E)</translation>
    </message>
    <message>
        <source>untitled document</source>
        <translation>제목 없는 문서</translation>
    </message>
    <message>
        <source>untitled document %1</source>
        <extracomment>%1 is a number that tells untitled windows apart (2, 3, ...)</extracomment>
        <translation>제목 없는 문서 %1</translation>
    </message>
    <message>
        <source>%1 was changed on disk and has been reloaded.</source>
        <translation>%1이(가) 디스크에서 변경되어 다시 불러왔습니다.</translation>
    </message>
    <message>
        <source>%1 is no longer on disk. Saving writes it again.</source>
        <translation>%1이(가) 더 이상 디스크에 없습니다. 저장하면 다시 기록됩니다.</translation>
    </message>
    <message>
        <source>%1 has been changed on disk.</source>
        <translation>%1이(가) 디스크에서 변경되었습니다.</translation>
    </message>
    <message>
        <source>This window has unsaved changes. Reload the file and discard them?</source>
        <translation>이 창에 저장하지 않은 변경 사항이 있습니다. 파일을 다시 불러오고 변경 사항을 버리시겠습니까?</translation>
    </message>
    <message>
        <source>Reload</source>
        <extracomment>Button: reads the file from disk again and drops the changes made in the window</extracomment>
        <translation>다시 불러오기</translation>
    </message>
    <message>
        <source>Keep my changes</source>
        <translation>내 변경 사항 유지</translation>
    </message>
    <message>
        <source>%1 has been changed on disk. Saving will ask before overwriting it.</source>
        <translation>%1이(가) 디스크에서 변경되었습니다. 저장할 때 덮어쓰기 전에 확인합니다.</translation>
    </message>
    <message>
        <source>%1 has been changed on disk since this window last read or saved it.</source>
        <translation>이 창이 마지막으로 읽거나 저장한 이후 %1이(가) 디스크에서 변경되었습니다.</translation>
    </message>
    <message>
        <source>Overwrite it with the settings of this window, or reload it and discard the changes made here?</source>
        <translation>이 창의 설정으로 덮어쓰시겠습니까, 아니면 다시 불러오고 여기서 한 변경 사항을 버리시겠습니까?</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <extracomment>Button: saves the window&apos;s settings over the file changed on disk</extracomment>
        <translation>덮어쓰기</translation>
    </message>
</context>
<context>
    <name>GProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>GProject</name>
    <message>
        <source>preset collection of type &apos;%1&apos; does not exist</source>
        <translation>&apos;%1&apos; 유형의 프리셋 컬렉션이 없습니다</translation>
    </message>
</context>
<context>
    <name>GPvrTexture</name>
    <message>
        <source>Couldn&apos;t load texture: %1</source>
        <translation>텍스처를 불러오지 못했습니다: %1</translation>
    </message>
    <message>
        <source>Failed to decode texture.</source>
        <translation>텍스처를 디코딩하지 못했습니다.</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>메모리가 부족합니다.</translation>
    </message>
</context>
<context>
    <name>GRecentFileWidget</name>
    <message>
        <source>&lt;h3 %1&gt;Open recent project:&lt;/h3&gt;</source>
        <extracomment>%1 is a style attribute of the heading; keep it where it is</extracomment>
        <translation>&lt;h3 %1&gt;최근 프로젝트 열기:&lt;/h3&gt;</translation>
    </message>
</context>
<context>
    <name>GSimpleFilePathEdit</name>
    <message>
        <source>Open file selector</source>
        <extracomment>Tooltip of the button beside a file or folder path</extracomment>
        <translation>파일 선택기 열기</translation>
    </message>
</context>
<context>
    <name>GSizeWidget</name>
    <message>
        <source>Size must be a positive integer value</source>
        <translation>크기는 양의 정수여야 합니다</translation>
    </message>
</context>
<context>
    <name>GUIntComboBox</name>
    <message>
        <source>Value must be a positive integer number</source>
        <translation>값은 양의 정수여야 합니다</translation>
    </message>
</context>
<context>
    <name>GValidateButtonIgnoreFile</name>
    <message>
        <source>Ignore in file</source>
        <extracomment>Button: do not show this warning again for this project file</extracomment>
        <translation>파일에서 무시</translation>
    </message>
</context>
<context>
    <name>GValidateButtonIgnoreGlobal</name>
    <message>
        <source>Ignore always</source>
        <extracomment>Button: never show this warning again, in any project</extracomment>
        <translation>항상 무시</translation>
    </message>
</context>
<context>
    <name>GpuTexture</name>
    <message>
        <source>Encoding %1 textures is not supported.</source>
        <translation>%1 텍스처 인코딩은 지원되지 않습니다.</translation>
    </message>
    <message>
        <source>Decoding %1 textures is not supported.</source>
        <translation>%1 텍스처 디코딩은 지원되지 않습니다.</translation>
    </message>
    <message>
        <source>Failed to decode ASTC texture: %1</source>
        <translation>ASTC 텍스처를 디코딩하지 못했습니다: %1</translation>
    </message>
    <message>
        <source>Invalid Basis Universal data</source>
        <translation>Basis Universal 데이터가 잘못되었습니다</translation>
    </message>
    <message>
        <source>The Basis Universal data holds a %1 x %2 image, not %3 x %4</source>
        <translation>Basis Universal 데이터의 이미지는 %1 x %2이며 %3 x %4가 아닙니다</translation>
    </message>
    <message>
        <source>%1: Failed to inflate Zstandard supercompressed data</source>
        <translation>%1: Zstandard로 초압축된 데이터의 압축을 풀지 못했습니다</translation>
    </message>
    <message>
        <source>%1: Unsupported KTX pixel format</source>
        <translation>%1: 지원되지 않는 KTX 픽셀 포맷</translation>
    </message>
    <message>
        <source>%1: Decoding %2 textures is not supported.</source>
        <translation>%1: %2 텍스처 디코딩은 지원되지 않습니다.</translation>
    </message>
    <message>
        <source>%1: Illegal texture size %2 x %3</source>
        <translation>%1: 잘못된 텍스처 크기 %2 x %3</translation>
    </message>
    <message>
        <source>%1: Illegal texture header</source>
        <translation>%1: 잘못된 텍스처 헤더</translation>
    </message>
    <message>
        <source>%1: Illegal texture file size</source>
        <translation>%1: 잘못된 텍스처 파일 크기</translation>
    </message>
    <message>
        <source>%1: Illegal texture data size</source>
        <translation>%1: 잘못된 텍스처 데이터 크기</translation>
    </message>
    <message>
        <source>%1: Illegal texture metadata size</source>
        <translation>%1: 잘못된 텍스처 메타데이터 크기</translation>
    </message>
    <message>
        <source>%1: Illegal texture metadata</source>
        <translation>%1: 잘못된 텍스처 메타데이터</translation>
    </message>
    <message>
        <source>%1: Illegal key/value data</source>
        <translation>%1: 잘못된 키/값 데이터</translation>
    </message>
    <message>
        <source>%1: Illegal data format descriptor</source>
        <translation>%1: 잘못된 데이터 포맷 디스크립터</translation>
    </message>
    <message>
        <source>%1: Illegal supercompression data</source>
        <translation>%1: 잘못된 초압축 데이터</translation>
    </message>
    <message>
        <source>%1: Illegal level index</source>
        <translation>%1: 잘못된 레벨 인덱스</translation>
    </message>
    <message>
        <source>%1: Illegal ccz data length</source>
        <translation>%1: 잘못된 ccz 데이터 길이</translation>
    </message>
    <message>
        <source>%1: Illegal zipped KTX data</source>
        <translation>%1: 잘못된 zip 압축 KTX 데이터</translation>
    </message>
    <message>
        <source>Unknown pixel format 0x%1</source>
        <translation>알 수 없는 픽셀 포맷 0x%1</translation>
    </message>
    <message>
        <source>%1: Unsupported DDS pixel format</source>
        <translation>%1: 지원되지 않는 DDS 픽셀 포맷</translation>
    </message>
</context>
<context>
    <name>GzipData</name>
    <message>
        <source>%1: Failed to decompress gzip stream</source>
        <translation>%1: gzip 스트림의 압축을 풀지 못했습니다</translation>
    </message>
</context>
<context>
    <name>ImageExporter</name>
    <message>
        <source>Writing sprite sheet to %1</source>
        <translation>스프라이트 시트를 %1에 기록하는 중</translation>
    </message>
    <message>
        <source>Resulting image is empty.</source>
        <translation>결과 이미지가 비어 있습니다.</translation>
    </message>
    <message>
        <source>Output format not supported by PVR exporter</source>
        <translation>PVR 익스포터에서 지원되지 않는 출력 포맷입니다</translation>
    </message>
    <message>
        <source>Pixel format not supported for selected texture format</source>
        <translation>선택한 텍스처 포맷에서 지원되지 않는 픽셀 포맷입니다</translation>
    </message>
    <message>
        <source>PVRTC requires power-of-two textures. Please set size constraint POT.</source>
        <extracomment>POT (power of two) is a value of the size constraints setting</extracomment>
        <translation>PVRTC에는 2의 거듭제곱 크기의 텍스처가 필요합니다. 크기 제약을 POT로 설정하십시오.</translation>
    </message>
    <message>
        <source>Rectangular PVRTC files might not be read on all platforms. Use &apos;force squared&apos; to fix this.</source>
        <extracomment>&apos;force squared&apos; is the name of a layout setting (square textures)</extracomment>
        <translation>직사각형 PVRTC 파일은 일부 플랫폼에서 읽히지 않을 수 있습니다. 이를 해결하려면 &apos;정사각형 강제&apos;를 사용하십시오.</translation>
    </message>
    <message>
        <source>PVRTC compression with high quality might take some time...</source>
        <translation>높은 품질의 PVRTC 압축은 시간이 걸릴 수 있습니다...</translation>
    </message>
    <message>
        <source>ASTC quality level out of range (0...%1).</source>
        <translation>ASTC 품질 수준이 범위를 벗어났습니다(0...%1).</translation>
    </message>
    <message>
        <source>BASISU quality level out of range (0...%1).</source>
        <translation>BASISU 품질 수준이 범위를 벗어났습니다(0...%1).</translation>
    </message>
    <message>
        <source>ETC1 quality level out of range (0...100).</source>
        <translation>ETC1 품질 수준이 범위를 벗어났습니다(0...100).</translation>
    </message>
    <message>
        <source>ETC2 quality level out of range (0...100).</source>
        <translation>ETC2 품질 수준이 범위를 벗어났습니다(0...100).</translation>
    </message>
    <message>
        <source>This texture format can not be used with png/jpg/bmp/tiff.</source>
        <translation>이 텍스처 포맷은 png/jpg/bmp/tiff와 함께 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Failed to reduce the sprite sheet %1 to 256 colours.</source>
        <translation>스프라이트 시트 %1을(를) 256색으로 줄이지 못했습니다.</translation>
    </message>
    <message>
        <source>Writing pngs with pngOptLevel &gt; 3 might take some time...</source>
        <extracomment>pngOptLevel is the name of the PNG optimisation level setting; keep it</extracomment>
        <translation>pngOptLevel &gt; 3으로 PNG를 기록하면 시간이 걸릴 수 있습니다...</translation>
    </message>
    <message>
        <source>ImageExporterUniversal can&apos;t write that format.</source>
        <translation>ImageExporterUniversal은 해당 포맷을 기록할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>ImageLoader</name>
    <message>
        <source>%1: Unknown file type</source>
        <translation>%1: 알 수 없는 파일 유형</translation>
    </message>
    <message>
        <source>%1: Can&apos;t read this file type</source>
        <translation>%1: 이 파일 유형은 읽을 수 없습니다</translation>
    </message>
</context>
<context>
    <name>KtxReader</name>
    <message>
        <source>%1: Unknown file format</source>
        <translation>%1: 알 수 없는 파일 형식</translation>
    </message>
    <message>
        <source>%1: Failed to load file</source>
        <translation>%1: 파일을 불러오지 못했습니다</translation>
    </message>
</context>
<context>
    <name>PKMLoaderPlugin</name>
    <message>
        <source>%1: Unsupported pkm file format.</source>
        <translation>%1: 지원되지 않는 PKM 파일 형식입니다.</translation>
    </message>
    <message>
        <source>Failed to load image: %1 (Not a PKM file)</source>
        <translation>이미지를 불러오지 못했습니다: %1 (PKM 파일이 아님)</translation>
    </message>
    <message>
        <source>%1: Invalid PKM data</source>
        <translation>%1: 잘못된 PKM 데이터</translation>
    </message>
    <message>
        <source>%1: Failed to read file</source>
        <translation>%1: 파일을 읽지 못했습니다</translation>
    </message>
    <message>
        <source>%1: Invalid pkm header size</source>
        <translation>%1: 잘못된 PKM 헤더 크기</translation>
    </message>
</context>
<context>
    <name>PSDLoaderPlugin</name>
    <message>
        <source>Failed to load image: %1</source>
        <translation>이미지를 불러오지 못했습니다: %1</translation>
    </message>
    <message>
        <source>Out of memory while loading psd file: %1</source>
        <translation>PSD 파일을 불러오는 중 메모리가 부족합니다: %1</translation>
    </message>
    <message>
        <source>Failed to open psd file: %1</source>
        <translation>PSD 파일을 열지 못했습니다: %1</translation>
    </message>
</context>
<context>
    <name>PropertyByteArray</name>
    <message>
        <source>byte delta is corrupt: it does not decompress</source>
        <translation>바이트 델타가 손상되었습니다: 압축이 풀리지 않습니다</translation>
    </message>
</context>
<context>
    <name>PropertyDescription</name>
    <message>
        <source>property &apos;%1&apos; already exists in preset &apos;%2&apos;</source>
        <translation>속성 &apos;%1&apos;이(가) 프리셋 &apos;%2&apos;에 이미 있습니다</translation>
    </message>
    <message>
        <source>property &apos;%1&apos; does not exist in preset &apos;%2&apos;</source>
        <translation>속성 &apos;%1&apos;이(가) 프리셋 &apos;%2&apos;에 없습니다</translation>
    </message>
</context>
<context>
    <name>PropertyEdit</name>
    <message>
        <source>multiple values</source>
        <extracomment>Shown in a field when the selected items hold different values</extracomment>
        <translation>여러 값</translation>
    </message>
    <message>
        <source>&apos;%1&apos; change</source>
        <extracomment>Undo menu entry; %1 is the name of the changed setting</extracomment>
        <translation>&apos;%1&apos; 변경</translation>
    </message>
</context>
<context>
    <name>PropertyFilenameEdit</name>
    <message>
        <source>Select %1</source>
        <extracomment>File dialog title; %1 is the name of a setting, e.g. &quot;Texture file&quot;</extracomment>
        <translation>%1 선택</translation>
    </message>
</context>
<context>
    <name>PropertyPresetCollection</name>
    <message>
        <source>cannot add unnamed property preset to collection &apos;%1&apos;</source>
        <translation>이름 없는 속성 프리셋을 컬렉션 &apos;%1&apos;에 추가할 수 없습니다</translation>
    </message>
    <message>
        <source>property preset &apos;%1&apos; already exists in &apos;%2&apos;</source>
        <extracomment>%1 is the name of a preset, %2 the internal name of its type</extracomment>
        <translation>속성 프리셋 &apos;%1&apos;이(가) &apos;%2&apos;에 이미 있습니다</translation>
    </message>
    <message>
        <source>property preset &apos;%1&apos; not found in &apos;%2&apos;</source>
        <extracomment>%1 is the name of a preset, %2 the internal name of its type</extracomment>
        <translation>속성 프리셋 &apos;%1&apos;을(를) &apos;%2&apos;에서 찾을 수 없습니다</translation>
    </message>
</context>
<context>
    <name>PropertyReference</name>
    <message>
        <source>reference property may not be set to NULL</source>
        <translation>참조 속성은 NULL로 설정할 수 없습니다</translation>
    </message>
    <message>
        <source>cannot assign type &apos;%1&apos; to reference property of type &apos;%2&apos;</source>
        <extracomment>%1 and %2 are internal names of preset types</extracomment>
        <translation>&apos;%1&apos; 유형을 &apos;%2&apos; 유형의 참조 속성에 할당할 수 없습니다</translation>
    </message>
</context>
<context>
    <name>PropertyReferenceEdit</name>
    <message>
        <source>(custom settings)</source>
        <extracomment>Last entry in a list of presets: the settings match no preset</extracomment>
        <translation>(사용자 지정 설정)</translation>
    </message>
    <message>
        <source>customize preset</source>
        <extracomment>Undo menu entry</extracomment>
        <translation>프리셋 사용자 지정</translation>
    </message>
</context>
<context>
    <name>PublishTransaction</name>
    <message>
        <source>Another publish of these outputs is under way (%1 is locked)</source>
        <extracomment>%1 is the path of the lock file of the output folder</extracomment>
        <translation>이 출력에 대한 다른 퍼블리시가 진행 중입니다(%1이(가) 잠겨 있음)</translation>
    </message>
    <message>
        <source>The output folder %1 cannot be written: %2</source>
        <extracomment>%1 is a folder path, %2 the system&apos;s error message</extracomment>
        <translation>출력 폴더 %1에 쓸 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Cannot keep the publish&apos;s journal in %1: another file has that name</source>
        <extracomment>%1 is the path where the publish keeps its journal, which another file has</extracomment>
        <translation>퍼블리시 저널을 %1에 둘 수 없습니다: 다른 파일이 그 이름을 사용하고 있습니다</translation>
    </message>
</context>
<context>
    <name>PvrTexLibReader</name>
    <message>
        <source>%1: File not found</source>
        <translation>%1: 파일을 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>The content-protection key must be exactly 32 hexadecimal digits.</source>
        <translation>콘텐츠 보호 키는 정확히 16진수 32자리여야 합니다.</translation>
    </message>
    <message>
        <source>Failed to load image: %1 (Illegal file header)</source>
        <translation>이미지를 불러오지 못했습니다: %1 (잘못된 파일 헤더)</translation>
    </message>
    <message>
        <source>%1: Image is encrypted, key required</source>
        <translation>%1: 이미지가 암호화되어 있어 키가 필요합니다</translation>
    </message>
    <message>
        <source>%1: Unknown compression</source>
        <translation>%1: 알 수 없는 압축 방식</translation>
    </message>
    <message>
        <source>%1: Unsupported ccz version %2</source>
        <translation>%1: 지원되지 않는 ccz 버전 %2</translation>
    </message>
    <message>
        <source>%1: Invalid encryption key</source>
        <translation>%1: 잘못된 암호화 키</translation>
    </message>
    <message>
        <source>%1: Failed to decompress ccz data</source>
        <translation>%1: ccz 데이터의 압축을 풀지 못했습니다</translation>
    </message>
    <message>
        <source>%1: Failed to load image</source>
        <translation>%1: 이미지를 불러오지 못했습니다</translation>
    </message>
    <message>
        <source>%1: Unknown file format</source>
        <translation>%1: 알 수 없는 파일 형식</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>Failed to write file %1</source>
        <translation>파일 %1을(를) 쓰지 못했습니다</translation>
    </message>
    <message>
        <source>Scaled sprite exceeds maximum texture size</source>
        <translation>스케일된 스프라이트가 최대 텍스처 크기를 초과합니다</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>preset collection of type &apos;%1&apos; already exists</source>
        <translation>&apos;%1&apos; 유형의 프리셋 컬렉션이 이미 있습니다</translation>
    </message>
    <message>
        <source>&lt;key&gt; missing</source>
        <translation>&lt;key&gt;가 없습니다</translation>
    </message>
    <message>
        <source>Invalid pixel format for quant_linear</source>
        <translation>quant_linear에 대한 픽셀 포맷이 잘못되었습니다</translation>
    </message>
    <message>
        <source>&lt;key&gt; missing in &lt;dict&gt;</source>
        <translation>&lt;dict&gt;에 &lt;key&gt;가 없습니다</translation>
    </message>
    <message>
        <source>&lt;date&gt; not yet supported</source>
        <translation>&lt;date&gt;는 아직 지원되지 않습니다</translation>
    </message>
    <message>
        <source>Unknown element type &lt;%1&gt;</source>
        <translation>알 수 없는 요소 유형 &lt;%1&gt;</translation>
    </message>
    <message>
        <source>No &lt;plist&gt; element found at the top-level of the XML file!</source>
        <translation>XML 파일의 최상위에서 &lt;plist&gt; 요소를 찾을 수 없습니다!</translation>
    </message>
    <message>
        <source>Unknown format for export : %1 (%2)</source>
        <translation>알 수 없는 내보내기 포맷: %1 (%2)</translation>
    </message>
    <message>
        <source>cannot add property to list (expected item tag &apos;%1&apos;): wrong type</source>
        <translation>목록(예상 항목 태그 &apos;%1&apos;)에 속성을 추가할 수 없습니다: 유형이 잘못되었습니다</translation>
    </message>
    <message>
        <source>element at index %1 in list (expected item tag &apos;%2&apos;) has wrong type</source>
        <extracomment>%1 is a position in the list (from 0), %2 an XML element name</extracomment>
        <translation>목록(예상 항목 태그 &apos;%2&apos;)의 인덱스 %1에 있는 요소의 유형이 잘못되었습니다</translation>
    </message>
    <message>
        <source>property &apos;%1&apos; already exists in struct &apos;%2&apos;</source>
        <translation>속성 &apos;%1&apos;이(가) 구조체 &apos;%2&apos;에 이미 있습니다</translation>
    </message>
    <message>
        <source>requested undefined property &apos;%1&apos;</source>
        <translation>정의되지 않은 속성 &apos;%1&apos;이(가) 요청되었습니다</translation>
    </message>
    <message>
        <source>requested property &apos;%1&apos; has wrong type</source>
        <translation>요청된 속성 &apos;%1&apos;의 유형이 잘못되었습니다</translation>
    </message>
    <message>
        <source>No &lt;data&gt; element found at the top-level of the file (%1)!</source>
        <extracomment>%1 is the name of the XML element found instead; keep &lt;data&gt; as it is</extracomment>
        <translation>파일의 최상위에서 &lt;data&gt; 요소를 찾을 수 없습니다(%1)!</translation>
    </message>
    <message>
        <source>Trying to parse a node of type %1 as %2 (line %3)</source>
        <extracomment>%1 is the XML element found, %2 the one expected, %3 a line number in the file</extracomment>
        <translation>%1 유형의 노드를 %2(으)로 구문 분석하려고 합니다(%3행)</translation>
    </message>
    <message>
        <source>invalid content in &lt;point_f&gt;</source>
        <translation>&lt;point_f&gt;의 내용이 잘못되었습니다</translation>
    </message>
    <message>
        <source>invalid content in &lt;rect&gt;</source>
        <translation>&lt;rect&gt;의 내용이 잘못되었습니다</translation>
    </message>
    <message>
        <source>&lt;key&gt; missing in &lt;QSize&gt;</source>
        <translation>&lt;QSize&gt;에 &lt;key&gt;가 없습니다</translation>
    </message>
    <message>
        <source>Trying to parse node of enum type %1 as %2 (line %3)</source>
        <extracomment>%1 is the enumeration type named in the file, %2 the one expected, %3 a line number in the file</extracomment>
        <translation>열거형 %1의 노드를 %2(으)로 구문 분석하려고 합니다(%3행)</translation>
    </message>
    <message>
        <source>Trying to parse a node of type %1 as %2</source>
        <extracomment>%1 is the XML element found, %2 the name of the data type expected</extracomment>
        <translation>%1 유형의 노드를 %2(으)로 구문 분석하려고 합니다</translation>
    </message>
    <message>
        <source>&lt;key&gt; missing in &lt;struct&gt;</source>
        <translation>&lt;struct&gt;에 &lt;key&gt;가 없습니다</translation>
    </message>
    <message>
        <source>property editor: type conflict in multi-selection&apos;</source>
        <translation>속성 편집기: 다중 선택에서 유형이 충돌합니다&apos;</translation>
    </message>
</context>
<context>
    <name>QtFallbackLoaderPlugin</name>
    <message>
        <source>Failed to open file: %1</source>
        <translation>파일을 열지 못했습니다: %1</translation>
    </message>
    <message>
        <source>%1: Broken PNG file: chunk %2 runs past the end of the file</source>
        <extracomment>%2 is the four-letter name of a PNG chunk, such as IDAT</extracomment>
        <translation>%1: 손상된 PNG 파일: 청크 %2이(가) 파일 끝을 넘어갑니다</translation>
    </message>
    <message>
        <source>Failed to load image: %1</source>
        <translation>이미지를 불러오지 못했습니다: %1</translation>
    </message>
</context>
<context>
    <name>TGALoaderPlugin</name>
    <message>
        <source>%1: Failed to decode TGA data</source>
        <translation>%1: TGA 데이터를 디코딩하지 못했습니다</translation>
    </message>
    <message>
        <source>%1: Illegal image size %2 x %3</source>
        <translation>%1: 잘못된 이미지 크기 %2 x %3</translation>
    </message>
    <message>
        <source>%1: Illegal colour map (the file ends inside it)</source>
        <translation>%1: 잘못된 컬러 맵 (컬러 맵 도중에 파일이 끝남)</translation>
    </message>
    <message>
        <source>%1: Illegal image data (the file ends before the image does)</source>
        <translation>%1: 잘못된 이미지 데이터 (이미지보다 파일이 먼저 끝남)</translation>
    </message>
    <message>
        <source>Out of memory while loading tga file</source>
        <translation>TGA 파일을 불러오는 중 메모리가 부족합니다</translation>
    </message>
    <message>
        <source>%1: Illegal colour-map index %2</source>
        <translation>%1: 잘못된 컬러 맵 인덱스 %2</translation>
    </message>
    <message>
        <source>%1: Illegal run-length packet (it runs past the end of the image)</source>
        <translation>%1: 잘못된 런 렝스 패킷 (이미지 끝을 넘어감)</translation>
    </message>
    <message>
        <source>%1: Failed to open file for reading</source>
        <translation>%1: 읽기용으로 파일을 열지 못했습니다</translation>
    </message>
</context>
<context>
    <name>UpdateFeed</name>
    <message>
        <source>Update check failed</source>
        <translation>업데이트 확인 실패</translation>
    </message>
    <message>
        <source>Can&apos;t read app cast feed. (No XML)</source>
        <translation>업데이트 피드를 읽을 수 없습니다. (XML 아님)</translation>
    </message>
    <message>
        <source>Can&apos;t read app cast feed. (Not RSS)</source>
        <translation>업데이트 피드를 읽을 수 없습니다. (RSS 아님)</translation>
    </message>
    <message>
        <source>Can&apos;t read app cast feed. (No channel found)</source>
        <translation>업데이트 피드를 읽을 수 없습니다. (채널을 찾을 수 없음)</translation>
    </message>
    <message>
        <source>No new updates available</source>
        <translation>새 업데이트 없음</translation>
    </message>
    <message>
        <source>There are no new updates available for %1</source>
        <extracomment>%1 is the application name</extracomment>
        <translation>%1에 사용 가능한 새 업데이트가 없습니다</translation>
    </message>
</context>
<context>
    <name>UpdaterDialog</name>
    <message>
        <source>A newer version of %1 is available!</source>
        <extracomment>%1 is the application name</extracomment>
        <translation>%1의 새 버전을 사용할 수 있습니다!</translation>
    </message>
    <message>
        <source>%1 %2 is now available - you have %3. Would you like to download it now?</source>
        <extracomment>%1 is the application name, %2 the new version, %3 the installed version</extracomment>
        <translation>%1 %2을(를) 이제 사용할 수 있습니다. 현재 버전은 %3입니다. 지금 다운로드하시겠습니까?</translation>
    </message>
    <message>
        <source>New version available</source>
        <translation>새 버전 사용 가능</translation>
    </message>
    <message>
        <source>Release Notes:</source>
        <translation>릴리스 노트:</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>이 버전 건너뛰기</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>나중에 알림</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>업데이트 설치</translation>
    </message>
</context>
<context>
    <name>WebpLoaderPlugin</name>
    <message>
        <source>Failed to decode webp data: %1</source>
        <translation>WebP 데이터를 디코딩하지 못했습니다: %1</translation>
    </message>
    <message>
        <source>Failed to open file %1</source>
        <translation>파일 %1을(를) 열지 못했습니다</translation>
    </message>
</context>
<context>
    <name>WorkerPool</name>
    <message>
        <source>Could not start a worker thread: %1</source>
        <translation>작업 스레드를 시작할 수 없습니다: %1</translation>
    </message>
</context>
<context>
    <name>XmlNestingCheck</name>
    <message>
        <source>The XML elements are nested more than %1 levels deep.</source>
        <extracomment>%1 is the greatest number of levels accepted</extracomment>
        <translation>XML 요소가 %1단계보다 깊게 중첩되어 있습니다.</translation>
    </message>
</context>
<context>
    <name>ZoomWidget</name>
    <message>
        <source>Zoom:</source>
        <translation>확대/축소:</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>축소</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>확대</translation>
    </message>
    <message>
        <source>Zoom 1:1</source>
        <extracomment>Button: shows the sheet at its actual size</extracomment>
        <translation>1:1 보기</translation>
    </message>
    <message>
        <source>Zoom Fit</source>
        <extracomment>Button: zooms so the whole sheet fits the view</extracomment>
        <translation>창에 맞추기</translation>
    </message>
    <message>
        <source>Auto Zoom</source>
        <extracomment>Check box: keeps the whole sheet fitted into the view</extracomment>
        <translation>자동 확대/축소</translation>
    </message>
    <message>
        <source>Zoom</source>
        <extracomment>Heading in the tooltip that lists the zoom shortcuts</extracomment>
        <translation>확대/축소</translation>
    </message>
    <message>
        <source>in</source>
        <extracomment>Zoom shortcuts tooltip: what Ctrl + does (zoom in)</extracomment>
        <translation>확대</translation>
    </message>
    <message>
        <source>out</source>
        <extracomment>Zoom shortcuts tooltip: what Ctrl - does (zoom out)</extracomment>
        <translation>축소</translation>
    </message>
    <message>
        <source>fit</source>
        <extracomment>Zoom shortcuts tooltip: what Ctrl 0 does (fit the sheet into the view)</extracomment>
        <translation>맞춤</translation>
    </message>
    <message>
        <source>Wheel</source>
        <extracomment>The mouse wheel, in the key combination Alt+Wheel</extracomment>
        <translation>휠</translation>
    </message>
    <message>
        <source>continuous</source>
        <extracomment>Zoom shortcuts tooltip: what Alt+Wheel does (zoom smoothly in and out)</extracomment>
        <translation>연속</translation>
    </message>
    <message>
        <source>Pan</source>
        <extracomment>Heading in the tooltip: shortcuts that move (pan) the view</extracomment>
        <translation>이동</translation>
    </message>
    <message>
        <source>Space</source>
        <extracomment>The space bar key, in the combination Space + Drag</extracomment>
        <translation>스페이스</translation>
    </message>
    <message>
        <source>Drag</source>
        <extracomment>Dragging with the mouse, in the combination Space + Drag</extracomment>
        <translation>드래그</translation>
    </message>
    <message>
        <source>pan view</source>
        <extracomment>Zoom shortcuts tooltip: what Space + Drag does</extracomment>
        <translation>보기 이동</translation>
    </message>
</context>
</TS>
