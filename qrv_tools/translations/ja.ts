<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>About</name>
    <message>
        <source>About</source>
        <extracomment>Window title of the About box</extracomment>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Sprite sheet packer</source>
        <extracomment>Shown under the program&apos;s name in the About picture</extracomment>
        <translation>スプライトシートパッカー</translation>
    </message>
    <message>
        <source>Version</source>
        <extracomment>Shown in the About picture before the version number</extracomment>
        <translation>バージョン</translation>
    </message>
</context>
<context>
    <name>AstcCpuSupport</name>
    <message>
        <source>The CPU of this computer does not support the AVX2 instruction set, which is required for reading and writing ASTC textures.</source>
        <translation>このコンピューターの CPU は AVX2 命令セットをサポートしていません。ASTC テクスチャの読み書きには AVX2 が必要です。</translation>
    </message>
</context>
<context>
    <name>AstcFileReader</name>
    <message>
        <source>Unsupported ASTC block dimensions: %1x%2</source>
        <translation>サポートされていない ASTC ブロックサイズです: %1x%2</translation>
    </message>
    <message>
        <source>%1: Failed to open ASTC file</source>
        <translation>%1: ASTC ファイルを開けませんでした</translation>
    </message>
    <message>
        <source>%1: File too small to be a valid ASTC file</source>
        <translation>%1: 有効な ASTC ファイルとしてはサイズが小さすぎます</translation>
    </message>
    <message>
        <source>%1: Invalid ASTC magic number</source>
        <translation>%1: ASTC のマジックナンバーが不正です</translation>
    </message>
</context>
<context>
    <name>AutoUpdater</name>
    <message>
        <source>Failed to start update</source>
        <translation>アップデートを開始できませんでした</translation>
    </message>
    <message>
        <source>Failed to start:
%1</source>
        <extracomment>%1 is the path of the downloaded installer</extracomment>
        <translation>開始できませんでした:
%1</translation>
    </message>
</context>
<context>
    <name>BasisFileReader</name>
    <message>
        <source>%1: Failed to open file for reading</source>
        <translation>%1: ファイルを読み込み用に開けませんでした</translation>
    </message>
    <message>
        <source>%1: Invalid .basis file header</source>
        <translation>%1: .basis ファイルのヘッダーが不正です</translation>
    </message>
    <message>
        <source>%1: Failed to transcode image: %2</source>
        <translation>%1: 画像をトランスコードできませんでした: %2</translation>
    </message>
</context>
<context>
    <name>BasisUniversalTool</name>
    <message>
        <source>Failed to create a temporary folder for Basis Universal: %1</source>
        <translation>Basis Universal 用の一時フォルダーを作成できませんでした: %1</translation>
    </message>
    <message>
        <source>Failed to write the Basis Universal input file in %1</source>
        <translation>Basis Universal の入力ファイルを %1 に書き込めませんでした</translation>
    </message>
    <message>
        <source>Basis transcoding failed with error code %1</source>
        <translation>Basis のトランスコードがエラーコード %1 で失敗しました</translation>
    </message>
    <message>
        <source>Basis transcoding failed: the tool unpacked no image</source>
        <translation>Basis のトランスコードに失敗しました: ツールが画像を展開しませんでした</translation>
    </message>
</context>
<context>
    <name>DesktopInteraction</name>
    <message>
        <source>Reveal in File Manager</source>
        <translation>ファイルマネージャーで表示</translation>
    </message>
    <message>
        <source>Open address</source>
        <extracomment>Title of the message shown when no program opened a web address</extracomment>
        <translation>アドレスを開く</translation>
    </message>
    <message>
        <source>No program on this system opened the address.</source>
        <translation>このシステムのどのプログラムもアドレスを開きませんでした。</translation>
    </message>
    <message>
        <source>Copy it into a web browser:</source>
        <translation>Web ブラウザーにコピーしてください:</translation>
    </message>
</context>
<context>
    <name>DomHelper</name>
    <message>
        <source>Can&apos;t read %1</source>
        <translation>%1 を読み込めません</translation>
    </message>
    <message>
        <source>Can&apos;t read %1: (%2,%3) %4 </source>
        <extracomment>%1 is a file path, %2 a line and %3 a column in it, %4 the XML parser&apos;s message</extracomment>
        <translation>%1 を読み込めません: (%2,%3) %4 </translation>
    </message>
    <message>
        <source>Missing value &lt;%1&gt; as subelement of %2</source>
        <extracomment>%1 is an XML element name, %2 the path of the element that lacks it</extracomment>
        <translation>%2 のサブ要素として値 &lt;%1&gt; がありません</translation>
    </message>
    <message>
        <source>Illegal value for %1: %2, expected bool (yes,no,true,false,0,1)</source>
        <extracomment>%1 is an XML element name, %2 the value found; keep the accepted values in brackets as they are</extracomment>
        <translation>%1 の値が無効です: %2。bool（yes,no,true,false,0,1）が必要です</translation>
    </message>
    <message>
        <source>Illegal value for %1: %2, expected int</source>
        <extracomment>%1 is an XML element name, %2 the value found; &quot;int&quot; is a whole number</extracomment>
        <translation>%1 の値が無効です: %2。int が必要です</translation>
    </message>
    <message>
        <source>Illegal value for %1: %2, expected float</source>
        <extracomment>%1 is an XML element name, %2 the value found; &quot;float&quot; is a decimal number</extracomment>
        <translation>%1 の値が無効です: %2。float が必要です</translation>
    </message>
    <message>
        <source>Content of &lt;%1&gt; may not be empty</source>
        <extracomment>%1 is an XML element name</extracomment>
        <translation>&lt;%1&gt; の内容を空にすることはできません</translation>
    </message>
</context>
<context>
    <name>DownloadDialog</name>
    <message>
        <source>Downloading %1</source>
        <extracomment>Window title; %1 is the application name</extracomment>
        <translation>%1 をダウンロードしています</translation>
    </message>
    <message>
        <source>Downloading</source>
        <extracomment>Label above the progress bar of a download</extracomment>
        <translation>ダウンロード中</translation>
    </message>
    <message>
        <source>Abort</source>
        <extracomment>Button: stops the download</extracomment>
        <translation>中止</translation>
    </message>
    <message>
        <source>Downloading update</source>
        <translation>アップデートをダウンロードしています</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>ダウンロードに失敗しました</translation>
    </message>
    <message>
        <source>Too many redirects.</source>
        <translation>リダイレクトが多すぎます。</translation>
    </message>
    <message>
        <source>Failed to verify download</source>
        <translation>ダウンロードを検証できませんでした</translation>
    </message>
    <message>
        <source>The downloaded update could not be verified and was not saved. Please try again later. If this keeps happening, please contact our support: %1</source>
        <extracomment>%1 is the web address of the support page</extracomment>
        <translation>ダウンロードしたアップデートを検証できなかったため、保存されませんでした。しばらくしてからもう一度お試しください。問題が解決しない場合は、サポートまでお問い合わせください: %1</translation>
    </message>
    <message>
        <source>Failed to save update</source>
        <translation>アップデートを保存できませんでした</translation>
    </message>
    <message>
        <source>Failed to write update to %1</source>
        <extracomment>%1 is a file path</extracomment>
        <translation>アップデートを %1 に書き込めませんでした</translation>
    </message>
</context>
<context>
    <name>Ed25519</name>
    <message>
        <source>Failed to initialise the signature library.</source>
        <translation>署名ライブラリを初期化できませんでした。</translation>
    </message>
    <message>
        <source>Failed to create ED25529 seed.</source>
        <translation>ED25529 シードを作成できませんでした。</translation>
    </message>
    <message>
        <source>Private key does not match the public key</source>
        <translation>秘密鍵が公開鍵と一致しません</translation>
    </message>
</context>
<context>
    <name>FeedbackDialog</name>
    <message>
        <source>Feedback</source>
        <extracomment>Window title of the feedback dialog (a noun)</extracomment>
        <translation>フィードバック</translation>
    </message>
    <message>
        <source>By clicking &quot;Send&quot; you agree that the data entered above, together with the application name and version, the operating system%1, is sent to us over an encrypted connection and stored to answer your request, as our &lt;a href=&apos;%2&apos;&gt;privacy policy&lt;/a&gt; describes. You can withdraw this consent at any time for the future.</source>
        <extracomment>%1 is empty or more items sent, each after a comma (e.g. &quot;, exporter&quot;); %2 is the web address of the privacy policy</extracomment>
        <translation>［送信］をクリックすると、上記で入力したデータが、アプリケーション名とバージョン、オペレーティングシステム%1とともに暗号化された接続で当社に送信され、&lt;a href=&apos;%2&apos;&gt;プライバシーポリシー&lt;/a&gt;に記載のとおり、お問い合わせへの回答のために保存されることに同意したものとみなされます。この同意は、将来に向けていつでも撤回できます。</translation>
    </message>
    <message>
        <source>Send</source>
        <extracomment>Button: sends the message</extracomment>
        <translation>送信</translation>
    </message>
    <message>
        <source>What do you like, what can we do better?</source>
        <translation>気に入っている点や、改善してほしい点を教えてください。</translation>
    </message>
    <message>
        <source>Quick Feedback</source>
        <translation>クイックフィードバック</translation>
    </message>
    <message>
        <source>Topic:</source>
        <extracomment>Label of a one-line field: the subject of the message</extracomment>
        <translation>トピック:</translation>
    </message>
    <message>
        <source>Your question:</source>
        <translation>ご質問:</translation>
    </message>
    <message>
        <source>Have you checked our &lt;a href=&apos;%1&apos;&gt;knowledge base&lt;/a&gt;?</source>
        <translation>&lt;a href=&apos;%1&apos;&gt;ナレッジベース&lt;/a&gt;はご確認いただけましたか？</translation>
    </message>
    <message>
        <source>Support Question</source>
        <translation>サポートへの質問</translation>
    </message>
    <message>
        <source>What feature would you like to see added or improved?</source>
        <translation>追加または改善してほしい機能は何ですか？</translation>
    </message>
    <message>
        <source>How important is this to you?</source>
        <translation>この機能はどの程度重要ですか？</translation>
    </message>
    <message>
        <source>Nice to have</source>
        <extracomment>An answer to &quot;How important is this to you?&quot; (a requested feature)</extracomment>
        <translation>あると便利</translation>
    </message>
    <message>
        <source>Very important</source>
        <extracomment>An answer to &quot;How important is this to you?&quot; (a requested feature)</extracomment>
        <translation>非常に重要</translation>
    </message>
    <message>
        <source>Deal breaker</source>
        <extracomment>An answer to &quot;How important is this to you?&quot;: without the feature the product is of no use to the user</extracomment>
        <translation>必須</translation>
    </message>
    <message>
        <source>Feature Request</source>
        <extracomment>Tab title in the feedback dialog (a noun)</extracomment>
        <translation>機能のリクエスト</translation>
    </message>
    <message>
        <source>What did you expect to happen? What happened instead?</source>
        <translation>どのような動作を期待していましたか？ 実際にはどうなりましたか？</translation>
    </message>
    <message>
        <source>What steps will reproduce this problem?</source>
        <translation>この問題を再現する手順を教えてください。</translation>
    </message>
    <message>
        <source>This is a critical bug</source>
        <translation>これは重大なバグです</translation>
    </message>
    <message>
        <source>Bug Report</source>
        <translation>バグレポート</translation>
    </message>
    <message>
        <source>%1 crash reporter</source>
        <extracomment>Window title; %1 is the application name</extracomment>
        <translation>%1 クラッシュレポーター</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sorry, %1 crashed!&lt;/b&gt;&lt;br&gt;&lt;br&gt;Please describe what you did just before the crash. (optional)</source>
        <extracomment>%1 is the application name</extracomment>
        <translation>&lt;b&gt;申し訳ありません。%1 がクラッシュしました！&lt;/b&gt;&lt;br&gt;&lt;br&gt;クラッシュの直前に行っていた操作を記入してください。（任意）</translation>
    </message>
    <message>
        <source>You are sending the following information:</source>
        <translation>次の情報を送信します:</translation>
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
        <translation>圧縮されたクラッシュレポート（サイズ %1 kB）

内容:
  - シグナルとフォールトアドレス
  - クラッシュしたスレッドのコールスタック（各フレームのライブラリとオフセット）
  - 読み込まれたライブラリ
  - プログラムのバージョン
プロジェクトデータやプロセスメモリは含まれません！
</translation>
    </message>
    <message>
        <source>Your &amp;email:</source>
        <translation>メールアドレス(&amp;E):</translation>
    </message>
    <message>
        <source>Optional: so we can tell you when it&apos;s fixed</source>
        <translation>任意: 修正されたときにお知らせします</translation>
    </message>
    <message>
        <source>Required: we answer by email</source>
        <translation>必須: メールで回答します</translation>
    </message>
    <message>
        <source>Optional: so we can ask follow-up questions</source>
        <translation>任意: 追加の質問をする場合があります</translation>
    </message>
    <message>
        <source>Optional</source>
        <extracomment>Placeholder text of the email address field</extracomment>
        <translation>任意</translation>
    </message>
    <message>
        <source>Please enter a valid email address:</source>
        <translation>有効なメールアドレスを入力してください:</translation>
    </message>
    <message>
        <source>Please enter a valid email address or leave the field empty:</source>
        <translation>有効なメールアドレスを入力するか、空欄のままにしてください:</translation>
    </message>
    <message>
        <source>Sending feedback</source>
        <translation>フィードバックの送信</translation>
    </message>
    <message>
        <source>Sending feedback...</source>
        <translation>フィードバックを送信しています...</translation>
    </message>
    <message>
        <source>The feedback service redirected to another address: %1</source>
        <extracomment>%1 is a web address</extracomment>
        <translation>フィードバックサービスが別のアドレスにリダイレクトしました: %1</translation>
    </message>
    <message>
        <source>Message sent</source>
        <translation>メッセージを送信しました</translation>
    </message>
    <message>
        <source>Thank you! Your message has been sent.</source>
        <translation>ありがとうございます！ メッセージを送信しました。</translation>
    </message>
    <message>
        <source>Thank you! Your message has been sent.

Replies will go to: %1</source>
        <extracomment>%1 is the email address the user entered</extracomment>
        <translation>ありがとうございます！ メッセージを送信しました。

返信先: %1</translation>
    </message>
    <message>
        <source>Sending message failed</source>
        <translation>メッセージを送信できませんでした</translation>
    </message>
</context>
<context>
    <name>FileTools</name>
    <message>
        <source>Failed to write %1: %2</source>
        <extracomment>%1 is a file path, %2 the reason (e.g. &quot;Is a folder&quot; or the system&apos;s error message)</extracomment>
        <translation>%1 の書き込みに失敗しました: %2</translation>
    </message>
    <message>
        <source>Is a folder</source>
        <extracomment>Reason a file cannot be written: its path names a folder</extracomment>
        <translation>フォルダーです</translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <extracomment>Reason a folder cannot be created; %1 is the path of an existing folder on the way</extracomment>
        <translation>%1 に書き込めません</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder</source>
        <extracomment>Reason a folder cannot be created; %1 is a path on the way that is a file</extracomment>
        <translation>%1 はフォルダーではなくファイルです</translation>
    </message>
    <message>
        <source>Cannot create the folder %1: %2</source>
        <extracomment>%1 is a folder path, %2 the reason</extracomment>
        <translation>フォルダー %1 を作成できません: %2</translation>
    </message>
    <message>
        <source>Failed to load %1: %2</source>
        <extracomment>%1 is a file path, %2 the system&apos;s reason</extracomment>
        <translation>%1 の読み込みに失敗しました: %2</translation>
    </message>
    <message>
        <source>Failed to read %1: %2</source>
        <extracomment>%1 is a file path, %2 the system&apos;s reason</extracomment>
        <translation>%1 の読み取りに失敗しました: %2</translation>
    </message>
    <message>
        <source>Waiting for a program to read %1</source>
        <extracomment>%1 is the path of a named pipe that the output is written into</extracomment>
        <translation>%1 を読み取るプログラムを待っています</translation>
    </message>
    <message>
        <source>No program opened the pipe for reading</source>
        <extracomment>Reason a file cannot be written: it is a named pipe that no program opened to read</extracomment>
        <translation>パイプを読み取り用に開いたプログラムがありません</translation>
    </message>
    <message>
        <source>%1 is a link to %2, which does not exist</source>
        <extracomment>Reason a folder cannot be created; %1 is a symbolic link on the way, %2 the missing path it leads to</extracomment>
        <translation>%1 は存在しない %2 へのリンクです</translation>
    </message>
</context>
<context>
    <name>GApplication</name>
    <message>
        <source>Please report to </source>
        <extracomment>The support email address follows the text</extracomment>
        <translation>報告先: </translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>ウィンドウ(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;New project</source>
        <translation>新規プロジェクト(&amp;N)</translation>
    </message>
    <message>
        <source>Create a new project</source>
        <translation>新しいプロジェクトを作成します</translation>
    </message>
    <message>
        <source>&amp;Open project...</source>
        <translation>プロジェクトを開く(&amp;O)...</translation>
    </message>
    <message>
        <source>Open an existing project</source>
        <translation>既存のプロジェクトを開きます</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>環境設定...</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>環境設定</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>Exit the application</source>
        <translation>アプリケーションを終了します</translation>
    </message>
    <message>
        <source>&amp;About %1</source>
        <extracomment>Menu command; %1 is the application name</extracomment>
        <translation>%1 について(&amp;A)</translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation>アプリケーションのバージョン情報を表示します</translation>
    </message>
    <message>
        <source>Documentation...</source>
        <translation>ドキュメント...</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>ドキュメント</translation>
    </message>
    <message>
        <source>Tutorials...</source>
        <translation>チュートリアル...</translation>
    </message>
    <message>
        <source>Tutorials</source>
        <translation>チュートリアル</translation>
    </message>
    <message>
        <source>License Agreements...</source>
        <translation>使用許諾契約...</translation>
    </message>
    <message>
        <source>License Agreements</source>
        <translation>使用許諾契約</translation>
    </message>
    <message>
        <source>Acknowledgements...</source>
        <translation>謝辞...</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>謝辞</translation>
    </message>
    <message>
        <source>Send feedback ...</source>
        <translation>フィードバックを送信...</translation>
    </message>
    <message>
        <source>Send feedback, feature requests, bug reports</source>
        <translation>フィードバック、機能のリクエスト、バグレポートを送信します</translation>
    </message>
    <message>
        <source>Feedback</source>
        <extracomment>Short label of the toolbar button that opens the feedback dialog</extracomment>
        <translation>フィードバック</translation>
    </message>
    <message>
        <source>Check for updates ...</source>
        <translation>アップデートを確認...</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>アップデートを確認</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>Caught unhandled error:&lt;br/&gt;%1&lt;br/&gt;</source>
        <extracomment>%1 is the error message; a line asking to report it follows</extracomment>
        <translation>処理されていないエラーを検出しました:&lt;br/&gt;%1&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Caught unhandled exception:&lt;br/&gt;%1&lt;br/&gt;</source>
        <extracomment>%1 is the error message; a line asking to report it follows</extracomment>
        <translation>処理されていない例外を検出しました:&lt;br/&gt;%1&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Caught unhandled exception of unknown type. Please report to </source>
        <extracomment>The support email address follows the text</extracomment>
        <translation>不明な種類の処理されていない例外を検出しました。報告先: </translation>
    </message>
    <message>
        <source>Critical Exception</source>
        <translation>重大な例外</translation>
    </message>
    <message>
        <source>%1 cannot be opened here.</source>
        <translation>%1 はここでは開けません。</translation>
    </message>
    <message>
        <source>Only the file types that the dialog lists open in this window.</source>
        <translation>このウィンドウで開けるのは、ダイアログに表示されている種類のファイルだけです。</translation>
    </message>
</context>
<context>
    <name>GBitEditor</name>
    <message>
        <source>Bit&apos;s name</source>
        <extracomment>Column heading above the names of the single bits of a value</extracomment>
        <translation>ビットの名前</translation>
    </message>
    <message>
        <source>All</source>
        <extracomment>Button: sets all bits of the value</extracomment>
        <translation>すべて</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>Button: clears all bits of the value</extracomment>
        <translation>なし</translation>
    </message>
    <message>
        <source>Inv.</source>
        <extracomment>Button, short for &quot;Invert&quot;: flips all bits of the value</extracomment>
        <translation>反転</translation>
    </message>
</context>
<context>
    <name>GComboBox</name>
    <message>
        <source>Value must not be empty</source>
        <translation>値を空にすることはできません</translation>
    </message>
</context>
<context>
    <name>GCoreApplication</name>
    <message>
        <source>Caught unhandled exception! Please report to </source>
        <extracomment>The support email address follows the text</extracomment>
        <translation>処理されていない例外を検出しました！ 報告先: </translation>
    </message>
</context>
<context>
    <name>GDirectoryEdit</name>
    <message>
        <source>Open file selector</source>
        <extracomment>Tooltip of the button beside a file or folder path</extracomment>
        <translation>ファイル選択を開く</translation>
    </message>
</context>
<context>
    <name>GDoubleComboBox</name>
    <message>
        <source>Value must be an floating point number</source>
        <translation>値は浮動小数点数である必要があります</translation>
    </message>
</context>
<context>
    <name>GFileAssociationHandlerXdg</name>
    <message>
        <source>%1 failed: %2</source>
        <extracomment>%1 is the name of a system tool (e.g. xdg-mime), %2 its output or error message</extracomment>
        <translation>%1 に失敗しました: %2</translation>
    </message>
    <message>
        <source>Not an icon image</source>
        <translation>アイコン画像ではありません</translation>
    </message>
</context>
<context>
    <name>GFileDialog</name>
    <message>
        <source>All known types (%1)</source>
        <extracomment>File type filter of a file dialog; %1 is a list of patterns such as *.png *.jpg</extracomment>
        <translation>既知のすべての種類 (%1)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>すべてのファイル (*.*)</translation>
    </message>
</context>
<context>
    <name>GFileNameEdit</name>
    <message>
        <source>Open file selector</source>
        <extracomment>Tooltip of the button beside a file or folder path</extracomment>
        <translation>ファイル選択を開く</translation>
    </message>
</context>
<context>
    <name>GFrameworkSelector</name>
    <message>
        <source>Convert</source>
        <extracomment>Button: switches the project to the chosen data format</extracomment>
        <translation>変換</translation>
    </message>
    <message>
        <source>Create your own data format...</source>
        <translation>独自のデータフォーマットを作成...</translation>
    </message>
    <message>
        <source>popular</source>
        <extracomment>Heading of a group in the list of data formats (frameworks)</extracomment>
        <translation>人気</translation>
    </message>
    <message>
        <source>generic</source>
        <extracomment>Heading of a group in the list of data formats: formats not made for one framework</extracomment>
        <translation>汎用</translation>
    </message>
    <message>
        <source>all</source>
        <extracomment>Heading of a group in the list of data formats: every format</extracomment>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Convert to framework</source>
        <translation>フレームワークに変換</translation>
    </message>
    <message>
        <source>&lt;b&gt;Convert to framework:&lt;/b&gt;</source>
        <translation>&lt;b&gt;フレームワークに変換:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Search</source>
        <extracomment>Placeholder text of the field that filters the list of data formats</extracomment>
        <translation>検索</translation>
    </message>
    <message>
        <source>Update project settings to recommended values</source>
        <translation>プロジェクト設定を推奨値に更新</translation>
    </message>
</context>
<context>
    <name>GHelpBox</name>
    <message>
        <source>Ignore in project</source>
        <extracomment>Button: hide this hint in this project only</extracomment>
        <translation>このプロジェクトでは無視</translation>
    </message>
    <message>
        <source>Ignore always</source>
        <extracomment>Button: hide this hint in every project</extracomment>
        <translation>常に無視</translation>
    </message>
    <message>
        <source>Remind me later</source>
        <extracomment>Button: hide this hint now, show it again later</extracomment>
        <translation>後で通知</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <extracomment>Button: never show this hint again</extracomment>
        <translation>今後表示しない</translation>
    </message>
</context>
<context>
    <name>GHexLineEdit</name>
    <message>
        <source>Not a valid hexadecimal value. Allowed characters are 0-9 a-f.</source>
        <translation>有効な 16 進数の値ではありません。使用できる文字は 0-9 a-f です。</translation>
    </message>
    <message>
        <source>The value must consist of %1 hex characters (currently: %2)</source>
        <extracomment>%1 is the number of hexadecimal digits required, %2 the number entered</extracomment>
        <translation>値は %1 文字の 16 進数である必要があります（現在: %2）</translation>
    </message>
    <message>
        <source>Minimum length: %1 hex characters (currently: %2)</source>
        <extracomment>%1 is the least number of hexadecimal digits allowed, %2 the number entered</extracomment>
        <translation>最小の長さ: 16 進数 %1 文字（現在: %2）</translation>
    </message>
    <message>
        <source>Maximum length: %1 hex characters (currently: %2)</source>
        <extracomment>%1 is the largest number of hexadecimal digits allowed, %2 the number entered</extracomment>
        <translation>最大の長さ: 16 進数 %1 文字（現在: %2）</translation>
    </message>
</context>
<context>
    <name>GIntComboBox</name>
    <message>
        <source>Value must be an integer number</source>
        <translation>値は整数である必要があります</translation>
    </message>
</context>
<context>
    <name>GListDialog</name>
    <message>
        <source>Dialog</source>
        <extracomment>Default window title, normally replaced by a more specific one</extracomment>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>Something happened:</source>
        <translation>問題が発生しました:</translation>
    </message>
</context>
<context>
    <name>GLogServer</name>
    <message>
        <source>Cannot write the log file %1: %2</source>
        <extracomment>%1 is the file named by the environment variable QRV_LOG_FILE, %2 the reason (the system&apos;s error message, or e.g. &quot;Is a folder&quot;)</extracomment>
        <translation>ログファイル %1 に書き込めません: %2</translation>
    </message>
</context>
<context>
    <name>GMainWindow</name>
    <message>
        <source>&amp;Save project</source>
        <translation>プロジェクトを保存(&amp;S)</translation>
    </message>
    <message>
        <source>Save the project to disk</source>
        <translation>プロジェクトをディスクに保存します</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>名前を付けて保存(&amp;A)...</translation>
    </message>
    <message>
        <source>Save the project under a new name</source>
        <translation>プロジェクトに新しい名前を付けて保存します</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Menu command: closes the project</extracomment>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Close project</source>
        <translation>プロジェクトを閉じる</translation>
    </message>
    <message>
        <source>The document has been modified.</source>
        <translation>ドキュメントが変更されています。</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>変更を保存しますか？</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>プロジェクトを保存</translation>
    </message>
    <message>
        <source>Open recent</source>
        <translation>最近使ったファイル</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>untitled document</source>
        <translation>無題のドキュメント</translation>
    </message>
    <message>
        <source>untitled document %1</source>
        <extracomment>%1 is a number that tells untitled windows apart (2, 3, ...)</extracomment>
        <translation>無題のドキュメント %1</translation>
    </message>
    <message>
        <source>%1 was changed on disk and has been reloaded.</source>
        <translation>%1 はディスク上で変更されたため、再読み込みしました。</translation>
    </message>
    <message>
        <source>%1 is no longer on disk. Saving writes it again.</source>
        <translation>%1 はディスク上にありません。保存すると書き直されます。</translation>
    </message>
    <message>
        <source>%1 has been changed on disk.</source>
        <translation>%1 はディスク上で変更されました。</translation>
    </message>
    <message>
        <source>This window has unsaved changes. Reload the file and discard them?</source>
        <translation>このウィンドウには保存されていない変更があります。ファイルを再読み込みして変更を破棄しますか?</translation>
    </message>
    <message>
        <source>Reload</source>
        <extracomment>Button: reads the file from disk again and drops the changes made in the window</extracomment>
        <translation>再読み込み</translation>
    </message>
    <message>
        <source>Keep my changes</source>
        <translation>変更を保持</translation>
    </message>
    <message>
        <source>%1 has been changed on disk. Saving will ask before overwriting it.</source>
        <translation>%1 はディスク上で変更されました。保存時、上書きする前に確認します。</translation>
    </message>
    <message>
        <source>%1 has been changed on disk since this window last read or saved it.</source>
        <translation>%1 は、このウィンドウが最後に読み込みまたは保存した後にディスク上で変更されました。</translation>
    </message>
    <message>
        <source>Overwrite it with the settings of this window, or reload it and discard the changes made here?</source>
        <translation>このウィンドウの設定で上書きしますか、それとも再読み込みしてここでの変更を破棄しますか?</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <extracomment>Button: saves the window&apos;s settings over the file changed on disk</extracomment>
        <translation>上書き</translation>
    </message>
</context>
<context>
    <name>GProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>GProject</name>
    <message>
        <source>preset collection of type &apos;%1&apos; does not exist</source>
        <translation>種類 &apos;%1&apos; のプリセットコレクションは存在しません</translation>
    </message>
</context>
<context>
    <name>GPvrTexture</name>
    <message>
        <source>Couldn&apos;t load texture: %1</source>
        <translation>テクスチャを読み込めませんでした: %1</translation>
    </message>
    <message>
        <source>Failed to decode texture.</source>
        <translation>テクスチャをデコードできませんでした。</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>メモリが不足しています。</translation>
    </message>
</context>
<context>
    <name>GRecentFileWidget</name>
    <message>
        <source>&lt;h3 %1&gt;Open recent project:&lt;/h3&gt;</source>
        <extracomment>%1 is a style attribute of the heading; keep it where it is</extracomment>
        <translation>&lt;h3 %1&gt;最近使ったプロジェクトを開く:&lt;/h3&gt;</translation>
    </message>
</context>
<context>
    <name>GSimpleFilePathEdit</name>
    <message>
        <source>Open file selector</source>
        <extracomment>Tooltip of the button beside a file or folder path</extracomment>
        <translation>ファイル選択を開く</translation>
    </message>
</context>
<context>
    <name>GSizeWidget</name>
    <message>
        <source>Size must be a positive integer value</source>
        <translation>サイズは正の整数である必要があります</translation>
    </message>
</context>
<context>
    <name>GUIntComboBox</name>
    <message>
        <source>Value must be a positive integer number</source>
        <translation>値は正の整数である必要があります</translation>
    </message>
</context>
<context>
    <name>GValidateButtonIgnoreFile</name>
    <message>
        <source>Ignore in file</source>
        <extracomment>Button: do not show this warning again for this project file</extracomment>
        <translation>このファイルでは無視</translation>
    </message>
</context>
<context>
    <name>GValidateButtonIgnoreGlobal</name>
    <message>
        <source>Ignore always</source>
        <extracomment>Button: never show this warning again, in any project</extracomment>
        <translation>常に無視</translation>
    </message>
</context>
<context>
    <name>GpuTexture</name>
    <message>
        <source>Encoding %1 textures is not supported.</source>
        <translation>%1 テクスチャのエンコードはサポートされていません。</translation>
    </message>
    <message>
        <source>Decoding %1 textures is not supported.</source>
        <translation>%1 テクスチャのデコードはサポートされていません。</translation>
    </message>
    <message>
        <source>Failed to decode ASTC texture: %1</source>
        <translation>ASTC テクスチャをデコードできませんでした: %1</translation>
    </message>
    <message>
        <source>Invalid Basis Universal data</source>
        <translation>Basis Universal のデータが不正です</translation>
    </message>
    <message>
        <source>The Basis Universal data holds a %1 x %2 image, not %3 x %4</source>
        <translation>Basis Universal のデータに含まれる画像は %1 x %2 で、%3 x %4 ではありません</translation>
    </message>
    <message>
        <source>%1: Failed to inflate Zstandard supercompressed data</source>
        <translation>%1: Zstandard で超圧縮されたデータを展開できませんでした</translation>
    </message>
    <message>
        <source>%1: Unsupported KTX pixel format</source>
        <translation>%1: サポートされていない KTX ピクセルフォーマットです</translation>
    </message>
    <message>
        <source>%1: Decoding %2 textures is not supported.</source>
        <translation>%1: %2 テクスチャのデコードはサポートされていません。</translation>
    </message>
    <message>
        <source>%1: Illegal texture size %2 x %3</source>
        <translation>%1: テクスチャサイズ %2 x %3 が不正です</translation>
    </message>
    <message>
        <source>%1: Illegal texture header</source>
        <translation>%1: テクスチャヘッダーが不正です</translation>
    </message>
    <message>
        <source>%1: Illegal texture file size</source>
        <translation>%1: テクスチャファイルのサイズが不正です</translation>
    </message>
    <message>
        <source>%1: Illegal texture data size</source>
        <translation>%1: テクスチャデータのサイズが不正です</translation>
    </message>
    <message>
        <source>%1: Illegal texture metadata size</source>
        <translation>%1: テクスチャメタデータのサイズが不正です</translation>
    </message>
    <message>
        <source>%1: Illegal texture metadata</source>
        <translation>%1: テクスチャメタデータが不正です</translation>
    </message>
    <message>
        <source>%1: Illegal key/value data</source>
        <translation>%1: キー/値データが不正です</translation>
    </message>
    <message>
        <source>%1: Illegal data format descriptor</source>
        <translation>%1: データフォーマット記述子が不正です</translation>
    </message>
    <message>
        <source>%1: Illegal supercompression data</source>
        <translation>%1: 超圧縮データが不正です</translation>
    </message>
    <message>
        <source>%1: Illegal level index</source>
        <translation>%1: レベルインデックスが不正です</translation>
    </message>
    <message>
        <source>%1: Illegal ccz data length</source>
        <translation>%1: ccz データの長さが不正です</translation>
    </message>
    <message>
        <source>%1: Illegal zipped KTX data</source>
        <translation>%1: zip 圧縮された KTX データが不正です</translation>
    </message>
    <message>
        <source>Unknown pixel format 0x%1</source>
        <translation>不明なピクセルフォーマット 0x%1</translation>
    </message>
    <message>
        <source>%1: Unsupported DDS pixel format</source>
        <translation>%1: サポートされていない DDS ピクセルフォーマットです</translation>
    </message>
</context>
<context>
    <name>GzipData</name>
    <message>
        <source>%1: Failed to decompress gzip stream</source>
        <translation>%1: gzip ストリームを展開できませんでした</translation>
    </message>
</context>
<context>
    <name>ImageExporter</name>
    <message>
        <source>Writing sprite sheet to %1</source>
        <translation>スプライトシートを %1 に書き出しています</translation>
    </message>
    <message>
        <source>Resulting image is empty.</source>
        <translation>結果の画像が空です。</translation>
    </message>
    <message>
        <source>Output format not supported by PVR exporter</source>
        <translation>この出力フォーマットは PVR エクスポーターでサポートされていません</translation>
    </message>
    <message>
        <source>Pixel format not supported for selected texture format</source>
        <translation>このピクセルフォーマットは選択したテクスチャフォーマットでサポートされていません</translation>
    </message>
    <message>
        <source>PVRTC requires power-of-two textures. Please set size constraint POT.</source>
        <extracomment>POT (power of two) is a value of the size constraints setting</extracomment>
        <translation>PVRTC には 2 のべき乗のテクスチャが必要です。サイズ制約を POT に設定してください。</translation>
    </message>
    <message>
        <source>Rectangular PVRTC files might not be read on all platforms. Use &apos;force squared&apos; to fix this.</source>
        <extracomment>&apos;force squared&apos; is the name of a layout setting (square textures)</extracomment>
        <translation>矩形の PVRTC ファイルは、一部のプラットフォームで読み込めない場合があります。これを解決するには「正方形に強制」を使用してください。</translation>
    </message>
    <message>
        <source>PVRTC compression with high quality might take some time...</source>
        <translation>高品質の PVRTC 圧縮には時間がかかることがあります...</translation>
    </message>
    <message>
        <source>ASTC quality level out of range (0...%1).</source>
        <translation>ASTC の品質レベルが範囲外です（0...%1）。</translation>
    </message>
    <message>
        <source>BASISU quality level out of range (0...%1).</source>
        <translation>BASISU の品質レベルが範囲外です（0...%1）。</translation>
    </message>
    <message>
        <source>ETC1 quality level out of range (0...100).</source>
        <translation>ETC1 の品質レベルが範囲外です（0...100）。</translation>
    </message>
    <message>
        <source>ETC2 quality level out of range (0...100).</source>
        <translation>ETC2 の品質レベルが範囲外です（0...100）。</translation>
    </message>
    <message>
        <source>This texture format can not be used with png/jpg/bmp/tiff.</source>
        <translation>このテクスチャフォーマットは png/jpg/bmp/tiff では使用できません。</translation>
    </message>
    <message>
        <source>Failed to reduce the sprite sheet %1 to 256 colours.</source>
        <translation>スプライトシート %1 を 256 色に減色できませんでした。</translation>
    </message>
    <message>
        <source>Writing pngs with pngOptLevel &gt; 3 might take some time...</source>
        <extracomment>pngOptLevel is the name of the PNG optimisation level setting; keep it</extracomment>
        <translation>pngOptLevel &gt; 3 での PNG の書き出しには時間がかかることがあります...</translation>
    </message>
    <message>
        <source>ImageExporterUniversal can&apos;t write that format.</source>
        <translation>ImageExporterUniversal はこのフォーマットを書き出せません。</translation>
    </message>
</context>
<context>
    <name>ImageLoader</name>
    <message>
        <source>%1: Unknown file type</source>
        <translation>%1: 不明なファイルの種類です</translation>
    </message>
    <message>
        <source>%1: Can&apos;t read this file type</source>
        <translation>%1: この種類のファイルは読み込めません</translation>
    </message>
</context>
<context>
    <name>KtxReader</name>
    <message>
        <source>%1: Unknown file format</source>
        <translation>%1: 不明なファイル形式です</translation>
    </message>
    <message>
        <source>%1: Failed to load file</source>
        <translation>%1: ファイルを読み込めませんでした</translation>
    </message>
</context>
<context>
    <name>PKMLoaderPlugin</name>
    <message>
        <source>%1: Unsupported pkm file format.</source>
        <translation>%1: サポートされていない PKM ファイル形式です。</translation>
    </message>
    <message>
        <source>Failed to load image: %1 (Not a PKM file)</source>
        <translation>画像を読み込めませんでした: %1 (PKM ファイルではありません)</translation>
    </message>
    <message>
        <source>%1: Invalid PKM data</source>
        <translation>%1: PKM データが不正です</translation>
    </message>
    <message>
        <source>%1: Failed to read file</source>
        <translation>%1: ファイルを読み取れませんでした</translation>
    </message>
    <message>
        <source>%1: Invalid pkm header size</source>
        <translation>%1: PKM ヘッダーのサイズが不正です</translation>
    </message>
</context>
<context>
    <name>PSDLoaderPlugin</name>
    <message>
        <source>Failed to load image: %1</source>
        <translation>画像を読み込めませんでした: %1</translation>
    </message>
    <message>
        <source>Out of memory while loading psd file: %1</source>
        <translation>PSD ファイルの読み込み中にメモリが不足しました: %1</translation>
    </message>
    <message>
        <source>Failed to open psd file: %1</source>
        <translation>PSD ファイルを開けませんでした: %1</translation>
    </message>
</context>
<context>
    <name>PropertyByteArray</name>
    <message>
        <source>byte delta is corrupt: it does not decompress</source>
        <translation>バイト差分が破損しています: 展開できません</translation>
    </message>
</context>
<context>
    <name>PropertyDescription</name>
    <message>
        <source>property &apos;%1&apos; already exists in preset &apos;%2&apos;</source>
        <translation>プロパティ &apos;%1&apos; はプリセット &apos;%2&apos; に既に存在します</translation>
    </message>
    <message>
        <source>property &apos;%1&apos; does not exist in preset &apos;%2&apos;</source>
        <translation>プロパティ &apos;%1&apos; はプリセット &apos;%2&apos; に存在しません</translation>
    </message>
</context>
<context>
    <name>PropertyEdit</name>
    <message>
        <source>multiple values</source>
        <extracomment>Shown in a field when the selected items hold different values</extracomment>
        <translation>複数の値</translation>
    </message>
    <message>
        <source>&apos;%1&apos; change</source>
        <extracomment>Undo menu entry; %1 is the name of the changed setting</extracomment>
        <translation>「%1」の変更</translation>
    </message>
</context>
<context>
    <name>PropertyFilenameEdit</name>
    <message>
        <source>Select %1</source>
        <extracomment>File dialog title; %1 is the name of a setting, e.g. &quot;Texture file&quot;</extracomment>
        <translation>%1を選択</translation>
    </message>
</context>
<context>
    <name>PropertyPresetCollection</name>
    <message>
        <source>cannot add unnamed property preset to collection &apos;%1&apos;</source>
        <translation>名前のないプロパティプリセットをコレクション &apos;%1&apos; に追加できません</translation>
    </message>
    <message>
        <source>property preset &apos;%1&apos; already exists in &apos;%2&apos;</source>
        <extracomment>%1 is the name of a preset, %2 the internal name of its type</extracomment>
        <translation>プロパティプリセット &apos;%1&apos; は &apos;%2&apos; に既に存在します</translation>
    </message>
    <message>
        <source>property preset &apos;%1&apos; not found in &apos;%2&apos;</source>
        <extracomment>%1 is the name of a preset, %2 the internal name of its type</extracomment>
        <translation>プロパティプリセット &apos;%1&apos; が &apos;%2&apos; に見つかりません</translation>
    </message>
</context>
<context>
    <name>PropertyReference</name>
    <message>
        <source>reference property may not be set to NULL</source>
        <translation>参照プロパティを NULL に設定することはできません</translation>
    </message>
    <message>
        <source>cannot assign type &apos;%1&apos; to reference property of type &apos;%2&apos;</source>
        <extracomment>%1 and %2 are internal names of preset types</extracomment>
        <translation>型 &apos;%1&apos; を型 &apos;%2&apos; の参照プロパティに割り当てることはできません</translation>
    </message>
</context>
<context>
    <name>PropertyReferenceEdit</name>
    <message>
        <source>(custom settings)</source>
        <extracomment>Last entry in a list of presets: the settings match no preset</extracomment>
        <translation>（カスタム設定）</translation>
    </message>
    <message>
        <source>customize preset</source>
        <extracomment>Undo menu entry</extracomment>
        <translation>プリセットをカスタマイズ</translation>
    </message>
</context>
<context>
    <name>PublishTransaction</name>
    <message>
        <source>Another publish of these outputs is under way (%1 is locked)</source>
        <extracomment>%1 is the path of the lock file of the output folder</extracomment>
        <translation>これらの出力の別のパブリッシュが進行中です（%1 がロックされています）</translation>
    </message>
    <message>
        <source>The output folder %1 cannot be written: %2</source>
        <extracomment>%1 is a folder path, %2 the system&apos;s error message</extracomment>
        <translation>出力フォルダー %1 に書き込めません: %2</translation>
    </message>
    <message>
        <source>Cannot keep the publish&apos;s journal in %1: another file has that name</source>
        <extracomment>%1 is the path where the publish keeps its journal, which another file has</extracomment>
        <translation>パブリッシュのジャーナルを %1 に置けません: 別のファイルがその名前を使っています</translation>
    </message>
</context>
<context>
    <name>PvrTexLibReader</name>
    <message>
        <source>%1: File not found</source>
        <translation>%1: ファイルが見つかりません</translation>
    </message>
    <message>
        <source>The content-protection key must be exactly 32 hexadecimal digits.</source>
        <translation>コンテンツ保護キーは、ちょうど 32 桁の 16 進数である必要があります。</translation>
    </message>
    <message>
        <source>Failed to load image: %1 (Illegal file header)</source>
        <translation>画像を読み込めませんでした: %1 (ファイルヘッダーが不正です)</translation>
    </message>
    <message>
        <source>%1: Image is encrypted, key required</source>
        <translation>%1: 画像は暗号化されています。キーが必要です</translation>
    </message>
    <message>
        <source>%1: Unknown compression</source>
        <translation>%1: 不明な圧縮方式です</translation>
    </message>
    <message>
        <source>%1: Unsupported ccz version %2</source>
        <translation>%1: サポートされていない ccz バージョン %2 です</translation>
    </message>
    <message>
        <source>%1: Invalid encryption key</source>
        <translation>%1: 暗号化キーが不正です</translation>
    </message>
    <message>
        <source>%1: Failed to decompress ccz data</source>
        <translation>%1: ccz データを展開できませんでした</translation>
    </message>
    <message>
        <source>%1: Failed to load image</source>
        <translation>%1: 画像を読み込めませんでした</translation>
    </message>
    <message>
        <source>%1: Unknown file format</source>
        <translation>%1: 不明なファイル形式です</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>Failed to write file %1</source>
        <translation>ファイル %1 の書き込みに失敗しました</translation>
    </message>
    <message>
        <source>Scaled sprite exceeds maximum texture size</source>
        <translation>スケールされたスプライトが最大テクスチャサイズを超えています</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>preset collection of type &apos;%1&apos; already exists</source>
        <translation>種類 &apos;%1&apos; のプリセットコレクションは既に存在します</translation>
    </message>
    <message>
        <source>&lt;key&gt; missing</source>
        <translation>&lt;key&gt; がありません</translation>
    </message>
    <message>
        <source>Invalid pixel format for quant_linear</source>
        <translation>quant_linear に対してピクセルフォーマットが無効です</translation>
    </message>
    <message>
        <source>&lt;key&gt; missing in &lt;dict&gt;</source>
        <translation>&lt;dict&gt; に &lt;key&gt; がありません</translation>
    </message>
    <message>
        <source>&lt;date&gt; not yet supported</source>
        <translation>&lt;date&gt; はまだサポートされていません</translation>
    </message>
    <message>
        <source>Unknown element type &lt;%1&gt;</source>
        <translation>不明な要素の種類 &lt;%1&gt;</translation>
    </message>
    <message>
        <source>No &lt;plist&gt; element found at the top-level of the XML file!</source>
        <translation>XML ファイルの最上位に &lt;plist&gt; 要素が見つかりません！</translation>
    </message>
    <message>
        <source>Unknown format for export : %1 (%2)</source>
        <translation>エクスポートのフォーマットが不明です: %1 (%2)</translation>
    </message>
    <message>
        <source>cannot add property to list (expected item tag &apos;%1&apos;): wrong type</source>
        <translation>リスト（想定される項目タグ &apos;%1&apos;）にプロパティを追加できません: 型が正しくありません</translation>
    </message>
    <message>
        <source>element at index %1 in list (expected item tag &apos;%2&apos;) has wrong type</source>
        <extracomment>%1 is a position in the list (from 0), %2 an XML element name</extracomment>
        <translation>リスト（想定される項目タグ &apos;%2&apos;）のインデックス %1 の要素の型が正しくありません</translation>
    </message>
    <message>
        <source>property &apos;%1&apos; already exists in struct &apos;%2&apos;</source>
        <translation>プロパティ &apos;%1&apos; は構造体 &apos;%2&apos; に既に存在します</translation>
    </message>
    <message>
        <source>requested undefined property &apos;%1&apos;</source>
        <translation>未定義のプロパティ &apos;%1&apos; が要求されました</translation>
    </message>
    <message>
        <source>requested property &apos;%1&apos; has wrong type</source>
        <translation>要求されたプロパティ &apos;%1&apos; の型が正しくありません</translation>
    </message>
    <message>
        <source>No &lt;data&gt; element found at the top-level of the file (%1)!</source>
        <extracomment>%1 is the name of the XML element found instead; keep &lt;data&gt; as it is</extracomment>
        <translation>ファイルの最上位に &lt;data&gt; 要素が見つかりません（%1）！</translation>
    </message>
    <message>
        <source>Trying to parse a node of type %1 as %2 (line %3)</source>
        <extracomment>%1 is the XML element found, %2 the one expected, %3 a line number in the file</extracomment>
        <translation>型 %1 のノードを %2 として解析しようとしています（%3 行目）</translation>
    </message>
    <message>
        <source>invalid content in &lt;point_f&gt;</source>
        <translation>&lt;point_f&gt; の内容が無効です</translation>
    </message>
    <message>
        <source>invalid content in &lt;rect&gt;</source>
        <translation>&lt;rect&gt; の内容が無効です</translation>
    </message>
    <message>
        <source>&lt;key&gt; missing in &lt;QSize&gt;</source>
        <translation>&lt;QSize&gt; に &lt;key&gt; がありません</translation>
    </message>
    <message>
        <source>Trying to parse node of enum type %1 as %2 (line %3)</source>
        <extracomment>%1 is the enumeration type named in the file, %2 the one expected, %3 a line number in the file</extracomment>
        <translation>列挙型 %1 のノードを %2 として解析しようとしています（%3 行目）</translation>
    </message>
    <message>
        <source>Trying to parse a node of type %1 as %2</source>
        <extracomment>%1 is the XML element found, %2 the name of the data type expected</extracomment>
        <translation>型 %1 のノードを %2 として解析しようとしています</translation>
    </message>
    <message>
        <source>&lt;key&gt; missing in &lt;struct&gt;</source>
        <translation>&lt;struct&gt; に &lt;key&gt; がありません</translation>
    </message>
    <message>
        <source>property editor: type conflict in multi-selection&apos;</source>
        <translation>プロパティエディター: 複数選択で型が競合しています&apos;</translation>
    </message>
</context>
<context>
    <name>QtFallbackLoaderPlugin</name>
    <message>
        <source>Failed to open file: %1</source>
        <translation>ファイルを開けませんでした: %1</translation>
    </message>
    <message>
        <source>%1: Broken PNG file: chunk %2 runs past the end of the file</source>
        <extracomment>%2 is the four-letter name of a PNG chunk, such as IDAT</extracomment>
        <translation>%1: 壊れた PNG ファイルです: チャンク %2 がファイルの終端を越えています</translation>
    </message>
    <message>
        <source>Failed to load image: %1</source>
        <translation>画像を読み込めませんでした: %1</translation>
    </message>
</context>
<context>
    <name>TGALoaderPlugin</name>
    <message>
        <source>%1: Failed to decode TGA data</source>
        <translation>%1: TGA データをデコードできませんでした</translation>
    </message>
    <message>
        <source>%1: Illegal image size %2 x %3</source>
        <translation>%1: 画像サイズ %2 x %3 が不正です</translation>
    </message>
    <message>
        <source>%1: Illegal colour map (the file ends inside it)</source>
        <translation>%1: カラーマップが不正です (カラーマップの途中でファイルが終わっています)</translation>
    </message>
    <message>
        <source>%1: Illegal image data (the file ends before the image does)</source>
        <translation>%1: 画像データが不正です (画像の途中でファイルが終わっています)</translation>
    </message>
    <message>
        <source>Out of memory while loading tga file</source>
        <translation>TGA ファイルの読み込み中にメモリが不足しました</translation>
    </message>
    <message>
        <source>%1: Illegal colour-map index %2</source>
        <translation>%1: カラーマップのインデックス %2 が不正です</translation>
    </message>
    <message>
        <source>%1: Illegal run-length packet (it runs past the end of the image)</source>
        <translation>%1: ランレングスパケットが不正です (画像の終端を越えています)</translation>
    </message>
    <message>
        <source>%1: Failed to open file for reading</source>
        <translation>%1: ファイルを読み込み用に開けませんでした</translation>
    </message>
</context>
<context>
    <name>UpdateFeed</name>
    <message>
        <source>Update check failed</source>
        <translation>アップデートの確認に失敗しました</translation>
    </message>
    <message>
        <source>Can&apos;t read app cast feed. (No XML)</source>
        <translation>アップデートフィードを読み込めません。（XML ではありません）</translation>
    </message>
    <message>
        <source>Can&apos;t read app cast feed. (Not RSS)</source>
        <translation>アップデートフィードを読み込めません。（RSS ではありません）</translation>
    </message>
    <message>
        <source>Can&apos;t read app cast feed. (No channel found)</source>
        <translation>アップデートフィードを読み込めません。（チャンネルが見つかりません）</translation>
    </message>
    <message>
        <source>No new updates available</source>
        <translation>新しいアップデートはありません</translation>
    </message>
    <message>
        <source>There are no new updates available for %1</source>
        <extracomment>%1 is the application name</extracomment>
        <translation>%1 の新しいアップデートはありません</translation>
    </message>
</context>
<context>
    <name>UpdaterDialog</name>
    <message>
        <source>A newer version of %1 is available!</source>
        <extracomment>%1 is the application name</extracomment>
        <translation>%1 の新しいバージョンが利用可能です！</translation>
    </message>
    <message>
        <source>%1 %2 is now available - you have %3. Would you like to download it now?</source>
        <extracomment>%1 is the application name, %2 the new version, %3 the installed version</extracomment>
        <translation>%1 %2 が利用可能になりました（現在のバージョンは %3 です）。今すぐダウンロードしますか？</translation>
    </message>
    <message>
        <source>New version available</source>
        <translation>新しいバージョンが利用可能です</translation>
    </message>
    <message>
        <source>Release Notes:</source>
        <translation>リリースノート:</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>このバージョンをスキップ</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>後で通知</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>アップデートをインストール</translation>
    </message>
</context>
<context>
    <name>WebpLoaderPlugin</name>
    <message>
        <source>Failed to decode webp data: %1</source>
        <translation>WebP データをデコードできませんでした: %1</translation>
    </message>
    <message>
        <source>Failed to open file %1</source>
        <translation>ファイル %1 を開けませんでした</translation>
    </message>
</context>
<context>
    <name>WorkerPool</name>
    <message>
        <source>Could not start a worker thread: %1</source>
        <translation>ワーカースレッドを開始できませんでした: %1</translation>
    </message>
</context>
<context>
    <name>XmlNestingCheck</name>
    <message>
        <source>The XML elements are nested more than %1 levels deep.</source>
        <extracomment>%1 is the greatest number of levels accepted</extracomment>
        <translation>XML 要素の入れ子が %1 階層を超えています。</translation>
    </message>
</context>
<context>
    <name>ZoomWidget</name>
    <message>
        <source>Zoom:</source>
        <translation>ズーム:</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>ズームアウト</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>ズームイン</translation>
    </message>
    <message>
        <source>Zoom 1:1</source>
        <extracomment>Button: shows the sheet at its actual size</extracomment>
        <translation>ズーム 1:1</translation>
    </message>
    <message>
        <source>Zoom Fit</source>
        <extracomment>Button: zooms so the whole sheet fits the view</extracomment>
        <translation>全体を表示</translation>
    </message>
    <message>
        <source>Auto Zoom</source>
        <extracomment>Check box: keeps the whole sheet fitted into the view</extracomment>
        <translation>自動ズーム</translation>
    </message>
    <message>
        <source>Zoom</source>
        <extracomment>Heading in the tooltip that lists the zoom shortcuts</extracomment>
        <translation>ズーム</translation>
    </message>
    <message>
        <source>in</source>
        <extracomment>Zoom shortcuts tooltip: what Ctrl + does (zoom in)</extracomment>
        <translation>拡大</translation>
    </message>
    <message>
        <source>out</source>
        <extracomment>Zoom shortcuts tooltip: what Ctrl - does (zoom out)</extracomment>
        <translation>縮小</translation>
    </message>
    <message>
        <source>fit</source>
        <extracomment>Zoom shortcuts tooltip: what Ctrl 0 does (fit the sheet into the view)</extracomment>
        <translation>全体表示</translation>
    </message>
    <message>
        <source>Wheel</source>
        <extracomment>The mouse wheel, in the key combination Alt+Wheel</extracomment>
        <translation>ホイール</translation>
    </message>
    <message>
        <source>continuous</source>
        <extracomment>Zoom shortcuts tooltip: what Alt+Wheel does (zoom smoothly in and out)</extracomment>
        <translation>連続</translation>
    </message>
    <message>
        <source>Pan</source>
        <extracomment>Heading in the tooltip: shortcuts that move (pan) the view</extracomment>
        <translation>パン</translation>
    </message>
    <message>
        <source>Space</source>
        <extracomment>The space bar key, in the combination Space + Drag</extracomment>
        <translation>スペース</translation>
    </message>
    <message>
        <source>Drag</source>
        <extracomment>Dragging with the mouse, in the combination Space + Drag</extracomment>
        <translation>ドラッグ</translation>
    </message>
    <message>
        <source>pan view</source>
        <extracomment>Zoom shortcuts tooltip: what Space + Drag does</extracomment>
        <translation>表示をパン</translation>
    </message>
</context>
</TS>
