<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>About</name>
    <message>
        <source>About</source>
        <extracomment>Window title of the About box</extracomment>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Sprite sheet packer</source>
        <extracomment>Shown under the program&apos;s name in the About picture</extracomment>
        <translation>Empacotador de folhas de sprites</translation>
    </message>
    <message>
        <source>Version</source>
        <extracomment>Shown in the About picture before the version number</extracomment>
        <translation>Versão</translation>
    </message>
</context>
<context>
    <name>AstcCpuSupport</name>
    <message>
        <source>The CPU of this computer does not support the AVX2 instruction set, which is required for reading and writing ASTC textures.</source>
        <translation>A CPU deste computador não suporta o conjunto de instruções AVX2, necessário para ler e gravar texturas ASTC.</translation>
    </message>
</context>
<context>
    <name>AstcFileReader</name>
    <message>
        <source>Unsupported ASTC block dimensions: %1x%2</source>
        <translation>Dimensões de bloco ASTC não suportadas: %1x%2</translation>
    </message>
    <message>
        <source>%1: Failed to open ASTC file</source>
        <translation>%1: falha ao abrir o arquivo ASTC</translation>
    </message>
    <message>
        <source>%1: File too small to be a valid ASTC file</source>
        <translation>%1: arquivo pequeno demais para ser um arquivo ASTC válido</translation>
    </message>
    <message>
        <source>%1: Invalid ASTC magic number</source>
        <translation>%1: número mágico ASTC inválido</translation>
    </message>
</context>
<context>
    <name>AutoUpdater</name>
    <message>
        <source>Failed to start update</source>
        <translation>Falha ao iniciar a atualização</translation>
    </message>
    <message>
        <source>Failed to start:
%1</source>
        <extracomment>%1 is the path of the downloaded installer</extracomment>
        <translation>Falha ao iniciar:
%1</translation>
    </message>
</context>
<context>
    <name>BasisFileReader</name>
    <message>
        <source>%1: Failed to open file for reading</source>
        <translation>%1: falha ao abrir o arquivo para leitura</translation>
    </message>
    <message>
        <source>%1: Invalid .basis file header</source>
        <translation>%1: cabeçalho de arquivo .basis inválido</translation>
    </message>
    <message>
        <source>%1: Failed to transcode image: %2</source>
        <translation>%1: falha ao transcodificar a imagem: %2</translation>
    </message>
</context>
<context>
    <name>BasisUniversalTool</name>
    <message>
        <source>Failed to create a temporary folder for Basis Universal: %1</source>
        <translation>Falha ao criar uma pasta temporária para o Basis Universal: %1</translation>
    </message>
    <message>
        <source>Failed to write the Basis Universal input file in %1</source>
        <translation>Falha ao gravar o arquivo de entrada do Basis Universal em %1</translation>
    </message>
    <message>
        <source>Basis transcoding failed with error code %1</source>
        <translation>A transcodificação Basis falhou com o código de erro %1</translation>
    </message>
    <message>
        <source>Basis transcoding failed: the tool unpacked no image</source>
        <translation>A transcodificação Basis falhou: a ferramenta não extraiu nenhuma imagem</translation>
    </message>
</context>
<context>
    <name>DesktopInteraction</name>
    <message>
        <source>Reveal in File Manager</source>
        <translation>Mostrar no gerenciador de arquivos</translation>
    </message>
    <message>
        <source>Open address</source>
        <extracomment>Title of the message shown when no program opened a web address</extracomment>
        <translation>Abrir endereço</translation>
    </message>
    <message>
        <source>No program on this system opened the address.</source>
        <translation>Nenhum programa deste sistema abriu o endereço.</translation>
    </message>
    <message>
        <source>Copy it into a web browser:</source>
        <translation>Copie-o em um navegador web:</translation>
    </message>
</context>
<context>
    <name>DomHelper</name>
    <message>
        <source>Can&apos;t read %1</source>
        <translation>Não é possível ler %1</translation>
    </message>
    <message>
        <source>Can&apos;t read %1: (%2,%3) %4 </source>
        <extracomment>%1 is a file path, %2 a line and %3 a column in it, %4 the XML parser&apos;s message</extracomment>
        <translation>Não é possível ler %1: (%2,%3) %4 </translation>
    </message>
    <message>
        <source>Missing value &lt;%1&gt; as subelement of %2</source>
        <extracomment>%1 is an XML element name, %2 the path of the element that lacks it</extracomment>
        <translation>Valor &lt;%1&gt; ausente como subelemento de %2</translation>
    </message>
    <message>
        <source>Illegal value for %1: %2, expected bool (yes,no,true,false,0,1)</source>
        <extracomment>%1 is an XML element name, %2 the value found; keep the accepted values in brackets as they are</extracomment>
        <translation>Valor inválido para %1: %2, esperado booleano (yes,no,true,false,0,1)</translation>
    </message>
    <message>
        <source>Illegal value for %1: %2, expected int</source>
        <extracomment>%1 is an XML element name, %2 the value found; &quot;int&quot; is a whole number</extracomment>
        <translation>Valor inválido para %1: %2, esperado inteiro</translation>
    </message>
    <message>
        <source>Illegal value for %1: %2, expected float</source>
        <extracomment>%1 is an XML element name, %2 the value found; &quot;float&quot; is a decimal number</extracomment>
        <translation>Valor inválido para %1: %2, esperado número de ponto flutuante</translation>
    </message>
    <message>
        <source>Content of &lt;%1&gt; may not be empty</source>
        <extracomment>%1 is an XML element name</extracomment>
        <translation>O conteúdo de &lt;%1&gt; não pode estar vazio</translation>
    </message>
</context>
<context>
    <name>DownloadDialog</name>
    <message>
        <source>Downloading %1</source>
        <extracomment>Window title; %1 is the application name</extracomment>
        <translation>Baixando %1</translation>
    </message>
    <message>
        <source>Downloading</source>
        <extracomment>Label above the progress bar of a download</extracomment>
        <translation>Baixando</translation>
    </message>
    <message>
        <source>Abort</source>
        <extracomment>Button: stops the download</extracomment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Downloading update</source>
        <translation>Baixando atualização</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Falha no download</translation>
    </message>
    <message>
        <source>Too many redirects.</source>
        <translation>Redirecionamentos demais.</translation>
    </message>
    <message>
        <source>Failed to verify download</source>
        <translation>Falha ao verificar o download</translation>
    </message>
    <message>
        <source>The downloaded update could not be verified and was not saved. Please try again later. If this keeps happening, please contact our support: %1</source>
        <extracomment>%1 is the web address of the support page</extracomment>
        <translation>Não foi possível verificar a atualização baixada, e ela não foi salva. Tente novamente mais tarde. Se isso continuar acontecendo, entre em contato com nosso suporte: %1</translation>
    </message>
    <message>
        <source>Failed to save update</source>
        <translation>Falha ao salvar a atualização</translation>
    </message>
    <message>
        <source>Failed to write update to %1</source>
        <extracomment>%1 is a file path</extracomment>
        <translation>Falha ao gravar a atualização em %1</translation>
    </message>
</context>
<context>
    <name>Ed25519</name>
    <message>
        <source>Failed to initialise the signature library.</source>
        <translation>Falha ao inicializar a biblioteca de assinaturas.</translation>
    </message>
    <message>
        <source>Failed to create ED25529 seed.</source>
        <translation>Falha ao criar a semente ED25529.</translation>
    </message>
    <message>
        <source>Private key does not match the public key</source>
        <translation>A chave privada não corresponde à chave pública</translation>
    </message>
</context>
<context>
    <name>FeedbackDialog</name>
    <message>
        <source>Feedback</source>
        <extracomment>Window title of the feedback dialog (a noun)</extracomment>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>By clicking &quot;Send&quot; you agree that the data entered above, together with the application name and version, the operating system%1, is sent to us over an encrypted connection and stored to answer your request, as our &lt;a href=&apos;%2&apos;&gt;privacy policy&lt;/a&gt; describes. You can withdraw this consent at any time for the future.</source>
        <extracomment>%1 is empty or more items sent, each after a comma (e.g. &quot;, exporter&quot;); %2 is the web address of the privacy policy</extracomment>
        <translation>Ao clicar em &quot;Enviar&quot;, você concorda que os dados informados acima, junto com o nome e a versão do aplicativo e o sistema operacional%1, sejam enviados a nós por uma conexão criptografada e armazenados para responder à sua solicitação, conforme descrito em nossa &lt;a href=&apos;%2&apos;&gt;política de privacidade&lt;/a&gt;. Você pode revogar este consentimento a qualquer momento, com efeito para o futuro.</translation>
    </message>
    <message>
        <source>Send</source>
        <extracomment>Button: sends the message</extracomment>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>What do you like, what can we do better?</source>
        <translation>Do que você gosta, o que podemos melhorar?</translation>
    </message>
    <message>
        <source>Quick Feedback</source>
        <translation>Feedback rápido</translation>
    </message>
    <message>
        <source>Topic:</source>
        <extracomment>Label of a one-line field: the subject of the message</extracomment>
        <translation>Assunto:</translation>
    </message>
    <message>
        <source>Your question:</source>
        <translation>Sua pergunta:</translation>
    </message>
    <message>
        <source>Have you checked our &lt;a href=&apos;%1&apos;&gt;knowledge base&lt;/a&gt;?</source>
        <translation>Você já consultou nossa &lt;a href=&apos;%1&apos;&gt;base de conhecimento&lt;/a&gt;?</translation>
    </message>
    <message>
        <source>Support Question</source>
        <translation>Pergunta de suporte</translation>
    </message>
    <message>
        <source>What feature would you like to see added or improved?</source>
        <translation>Qual recurso você gostaria que fosse adicionado ou melhorado?</translation>
    </message>
    <message>
        <source>How important is this to you?</source>
        <translation>Qual a importância disso para você?</translation>
    </message>
    <message>
        <source>Nice to have</source>
        <extracomment>An answer to &quot;How important is this to you?&quot; (a requested feature)</extracomment>
        <translation>Seria bom ter</translation>
    </message>
    <message>
        <source>Very important</source>
        <extracomment>An answer to &quot;How important is this to you?&quot; (a requested feature)</extracomment>
        <translation>Muito importante</translation>
    </message>
    <message>
        <source>Deal breaker</source>
        <extracomment>An answer to &quot;How important is this to you?&quot;: without the feature the product is of no use to the user</extracomment>
        <translation>Indispensável</translation>
    </message>
    <message>
        <source>Feature Request</source>
        <extracomment>Tab title in the feedback dialog (a noun)</extracomment>
        <translation>Solicitação de recurso</translation>
    </message>
    <message>
        <source>What did you expect to happen? What happened instead?</source>
        <translation>O que você esperava que acontecesse? O que aconteceu em vez disso?</translation>
    </message>
    <message>
        <source>What steps will reproduce this problem?</source>
        <translation>Quais passos reproduzem este problema?</translation>
    </message>
    <message>
        <source>This is a critical bug</source>
        <translation>Este é um bug crítico</translation>
    </message>
    <message>
        <source>Bug Report</source>
        <translation>Relatório de bug</translation>
    </message>
    <message>
        <source>%1 crash reporter</source>
        <extracomment>Window title; %1 is the application name</extracomment>
        <translation>Relatório de falhas do %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sorry, %1 crashed!&lt;/b&gt;&lt;br&gt;&lt;br&gt;Please describe what you did just before the crash. (optional)</source>
        <extracomment>%1 is the application name</extracomment>
        <translation>&lt;b&gt;Desculpe, o %1 travou!&lt;/b&gt;&lt;br&gt;&lt;br&gt;Descreva o que você estava fazendo pouco antes da falha. (opcional)</translation>
    </message>
    <message>
        <source>You are sending the following information:</source>
        <translation>Você está enviando as seguintes informações:</translation>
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
        <translation>Relatório de falha compactado (tamanho %1 kB)

Contém:
  - o sinal e o endereço da falha
  - a pilha de chamadas da thread que falhou (biblioteca e offset de cada frame)
  - as bibliotecas carregadas
  - a versão do programa
Não contém dados do projeto nem memória do processo!
</translation>
    </message>
    <message>
        <source>Your &amp;email:</source>
        <translation>Seu &amp;e-mail:</translation>
    </message>
    <message>
        <source>Optional: so we can tell you when it&apos;s fixed</source>
        <translation>Opcional: para avisarmos quando for corrigido</translation>
    </message>
    <message>
        <source>Required: we answer by email</source>
        <translation>Obrigatório: respondemos por e-mail</translation>
    </message>
    <message>
        <source>Optional: so we can ask follow-up questions</source>
        <translation>Opcional: para podermos fazer mais perguntas</translation>
    </message>
    <message>
        <source>Optional</source>
        <extracomment>Placeholder text of the email address field</extracomment>
        <translation>Opcional</translation>
    </message>
    <message>
        <source>Please enter a valid email address:</source>
        <translation>Informe um endereço de e-mail válido:</translation>
    </message>
    <message>
        <source>Please enter a valid email address or leave the field empty:</source>
        <translation>Informe um endereço de e-mail válido ou deixe o campo vazio:</translation>
    </message>
    <message>
        <source>Sending feedback</source>
        <translation>Enviando feedback</translation>
    </message>
    <message>
        <source>Sending feedback...</source>
        <translation>Enviando feedback...</translation>
    </message>
    <message>
        <source>The feedback service redirected to another address: %1</source>
        <extracomment>%1 is a web address</extracomment>
        <translation>O serviço de feedback redirecionou para outro endereço: %1</translation>
    </message>
    <message>
        <source>Message sent</source>
        <translation>Mensagem enviada</translation>
    </message>
    <message>
        <source>Thank you! Your message has been sent.</source>
        <translation>Obrigado! Sua mensagem foi enviada.</translation>
    </message>
    <message>
        <source>Thank you! Your message has been sent.

Replies will go to: %1</source>
        <extracomment>%1 is the email address the user entered</extracomment>
        <translation>Obrigado! Sua mensagem foi enviada.

As respostas serão enviadas para: %1</translation>
    </message>
    <message>
        <source>Sending message failed</source>
        <translation>Falha ao enviar a mensagem</translation>
    </message>
</context>
<context>
    <name>FileTools</name>
    <message>
        <source>Failed to write %1: %2</source>
        <extracomment>%1 is a file path, %2 the reason (e.g. &quot;Is a folder&quot; or the system&apos;s error message)</extracomment>
        <translation>Falha ao gravar %1: %2</translation>
    </message>
    <message>
        <source>Is a folder</source>
        <extracomment>Reason a file cannot be written: its path names a folder</extracomment>
        <translation>É uma pasta</translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <extracomment>Reason a folder cannot be created; %1 is the path of an existing folder on the way</extracomment>
        <translation>Não é possível gravar %1</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder</source>
        <extracomment>Reason a folder cannot be created; %1 is a path on the way that is a file</extracomment>
        <translation>%1 é um arquivo, não uma pasta</translation>
    </message>
    <message>
        <source>Cannot create the folder %1: %2</source>
        <extracomment>%1 is a folder path, %2 the reason</extracomment>
        <translation>Não é possível criar a pasta %1: %2</translation>
    </message>
    <message>
        <source>Failed to load %1: %2</source>
        <extracomment>%1 is a file path, %2 the system&apos;s reason</extracomment>
        <translation>Falha ao carregar %1: %2</translation>
    </message>
    <message>
        <source>Failed to read %1: %2</source>
        <extracomment>%1 is a file path, %2 the system&apos;s reason</extracomment>
        <translation>Falha ao ler %1: %2</translation>
    </message>
    <message>
        <source>Waiting for a program to read %1</source>
        <extracomment>%1 is the path of a named pipe that the output is written into</extracomment>
        <translation>Aguardando um programa ler %1</translation>
    </message>
    <message>
        <source>No program opened the pipe for reading</source>
        <extracomment>Reason a file cannot be written: it is a named pipe that no program opened to read</extracomment>
        <translation>Nenhum programa abriu o pipe para leitura</translation>
    </message>
    <message>
        <source>%1 is a link to %2, which does not exist</source>
        <extracomment>Reason a folder cannot be created; %1 is a symbolic link on the way, %2 the missing path it leads to</extracomment>
        <translation>%1 é um link para %2, que não existe</translation>
    </message>
</context>
<context>
    <name>GApplication</name>
    <message>
        <source>Please report to </source>
        <extracomment>The support email address follows the text</extracomment>
        <translation>Informe a </translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Janela</translation>
    </message>
    <message>
        <source>&amp;New project</source>
        <translation>&amp;Novo projeto</translation>
    </message>
    <message>
        <source>Create a new project</source>
        <translation>Criar um novo projeto</translation>
    </message>
    <message>
        <source>&amp;Open project...</source>
        <translation>&amp;Abrir projeto...</translation>
    </message>
    <message>
        <source>Open an existing project</source>
        <translation>Abrir um projeto existente</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Preferências...</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferências</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>Exit the application</source>
        <translation>Sair do aplicativo</translation>
    </message>
    <message>
        <source>&amp;About %1</source>
        <extracomment>Menu command; %1 is the application name</extracomment>
        <translation>&amp;Sobre o %1</translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation>Mostrar a janela Sobre do aplicativo</translation>
    </message>
    <message>
        <source>Documentation...</source>
        <translation>Documentação...</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Documentação</translation>
    </message>
    <message>
        <source>Tutorials...</source>
        <translation>Tutoriais...</translation>
    </message>
    <message>
        <source>Tutorials</source>
        <translation>Tutoriais</translation>
    </message>
    <message>
        <source>License Agreements...</source>
        <translation>Contratos de licença...</translation>
    </message>
    <message>
        <source>License Agreements</source>
        <translation>Contratos de licença</translation>
    </message>
    <message>
        <source>Acknowledgements...</source>
        <translation>Agradecimentos...</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>Agradecimentos</translation>
    </message>
    <message>
        <source>Send feedback ...</source>
        <translation>Enviar feedback ...</translation>
    </message>
    <message>
        <source>Send feedback, feature requests, bug reports</source>
        <translation>Enviar feedback, solicitações de recursos, relatórios de bugs</translation>
    </message>
    <message>
        <source>Feedback</source>
        <extracomment>Short label of the toolbar button that opens the feedback dialog</extracomment>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>Check for updates ...</source>
        <translation>Verificar atualizações ...</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Verificar atualizações</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Abrir arquivo</translation>
    </message>
    <message>
        <source>Caught unhandled error:&lt;br/&gt;%1&lt;br/&gt;</source>
        <extracomment>%1 is the error message; a line asking to report it follows</extracomment>
        <translation>Erro não tratado capturado:&lt;br/&gt;%1&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Caught unhandled exception:&lt;br/&gt;%1&lt;br/&gt;</source>
        <extracomment>%1 is the error message; a line asking to report it follows</extracomment>
        <translation>Exceção não tratada capturada:&lt;br/&gt;%1&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Caught unhandled exception of unknown type. Please report to </source>
        <extracomment>The support email address follows the text</extracomment>
        <translation>Exceção não tratada de tipo desconhecido capturada. Informe a </translation>
    </message>
    <message>
        <source>Critical Exception</source>
        <translation>Exceção crítica</translation>
    </message>
    <message>
        <source>%1 cannot be opened here.</source>
        <translation>%1 não pode ser aberto aqui.</translation>
    </message>
    <message>
        <source>Only the file types that the dialog lists open in this window.</source>
        <translation>Nesta janela só se abrem os tipos de arquivo listados na caixa de diálogo.</translation>
    </message>
</context>
<context>
    <name>GBitEditor</name>
    <message>
        <source>Bit&apos;s name</source>
        <extracomment>Column heading above the names of the single bits of a value</extracomment>
        <translation>Nome do bit</translation>
    </message>
    <message>
        <source>All</source>
        <extracomment>Button: sets all bits of the value</extracomment>
        <translation>Todos</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>Button: clears all bits of the value</extracomment>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Inv.</source>
        <extracomment>Button, short for &quot;Invert&quot;: flips all bits of the value</extracomment>
        <translation>Inv.</translation>
    </message>
</context>
<context>
    <name>GComboBox</name>
    <message>
        <source>Value must not be empty</source>
        <translation>O valor não pode estar vazio</translation>
    </message>
</context>
<context>
    <name>GCoreApplication</name>
    <message>
        <source>Caught unhandled exception! Please report to </source>
        <extracomment>The support email address follows the text</extracomment>
        <translation>Exceção não tratada capturada! Informe a </translation>
    </message>
</context>
<context>
    <name>GDirectoryEdit</name>
    <message>
        <source>Open file selector</source>
        <extracomment>Tooltip of the button beside a file or folder path</extracomment>
        <translation>Abrir seletor de arquivos</translation>
    </message>
</context>
<context>
    <name>GDoubleComboBox</name>
    <message>
        <source>Value must be an floating point number</source>
        <translation>O valor deve ser um número de ponto flutuante</translation>
    </message>
</context>
<context>
    <name>GFileAssociationHandlerXdg</name>
    <message>
        <source>%1 failed: %2</source>
        <extracomment>%1 is the name of a system tool (e.g. xdg-mime), %2 its output or error message</extracomment>
        <translation>%1 falhou: %2</translation>
    </message>
    <message>
        <source>Not an icon image</source>
        <translation>Não é uma imagem de ícone</translation>
    </message>
</context>
<context>
    <name>GFileDialog</name>
    <message>
        <source>All known types (%1)</source>
        <extracomment>File type filter of a file dialog; %1 is a list of patterns such as *.png *.jpg</extracomment>
        <translation>Todos os tipos conhecidos (%1)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Todos os arquivos (*.*)</translation>
    </message>
</context>
<context>
    <name>GFileNameEdit</name>
    <message>
        <source>Open file selector</source>
        <extracomment>Tooltip of the button beside a file or folder path</extracomment>
        <translation>Abrir seletor de arquivos</translation>
    </message>
</context>
<context>
    <name>GFrameworkSelector</name>
    <message>
        <source>Convert</source>
        <extracomment>Button: switches the project to the chosen data format</extracomment>
        <translation>Converter</translation>
    </message>
    <message>
        <source>Create your own data format...</source>
        <translation>Criar seu próprio formato de dados...</translation>
    </message>
    <message>
        <source>popular</source>
        <extracomment>Heading of a group in the list of data formats (frameworks)</extracomment>
        <translation>populares</translation>
    </message>
    <message>
        <source>generic</source>
        <extracomment>Heading of a group in the list of data formats: formats not made for one framework</extracomment>
        <translation>genéricos</translation>
    </message>
    <message>
        <source>all</source>
        <extracomment>Heading of a group in the list of data formats: every format</extracomment>
        <translation>todos</translation>
    </message>
    <message>
        <source>Convert to framework</source>
        <translation>Converter para framework</translation>
    </message>
    <message>
        <source>&lt;b&gt;Convert to framework:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Converter para framework:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Search</source>
        <extracomment>Placeholder text of the field that filters the list of data formats</extracomment>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>Update project settings to recommended values</source>
        <translation>Atualizar as configurações do projeto para os valores recomendados</translation>
    </message>
</context>
<context>
    <name>GHelpBox</name>
    <message>
        <source>Ignore in project</source>
        <extracomment>Button: hide this hint in this project only</extracomment>
        <translation>Ignorar no projeto</translation>
    </message>
    <message>
        <source>Ignore always</source>
        <extracomment>Button: hide this hint in every project</extracomment>
        <translation>Ignorar sempre</translation>
    </message>
    <message>
        <source>Remind me later</source>
        <extracomment>Button: hide this hint now, show it again later</extracomment>
        <translation>Lembrar mais tarde</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <extracomment>Button: never show this hint again</extracomment>
        <translation>Não mostrar novamente</translation>
    </message>
</context>
<context>
    <name>GHexLineEdit</name>
    <message>
        <source>Not a valid hexadecimal value. Allowed characters are 0-9 a-f.</source>
        <translation>Valor hexadecimal inválido. Os caracteres permitidos são 0-9 a-f.</translation>
    </message>
    <message>
        <source>The value must consist of %1 hex characters (currently: %2)</source>
        <extracomment>%1 is the number of hexadecimal digits required, %2 the number entered</extracomment>
        <translation>O valor deve ter %1 caracteres hexadecimais (atualmente: %2)</translation>
    </message>
    <message>
        <source>Minimum length: %1 hex characters (currently: %2)</source>
        <extracomment>%1 is the least number of hexadecimal digits allowed, %2 the number entered</extracomment>
        <translation>Comprimento mínimo: %1 caracteres hexadecimais (atualmente: %2)</translation>
    </message>
    <message>
        <source>Maximum length: %1 hex characters (currently: %2)</source>
        <extracomment>%1 is the largest number of hexadecimal digits allowed, %2 the number entered</extracomment>
        <translation>Comprimento máximo: %1 caracteres hexadecimais (atualmente: %2)</translation>
    </message>
</context>
<context>
    <name>GIntComboBox</name>
    <message>
        <source>Value must be an integer number</source>
        <translation>O valor deve ser um número inteiro</translation>
    </message>
</context>
<context>
    <name>GListDialog</name>
    <message>
        <source>Dialog</source>
        <extracomment>Default window title, normally replaced by a more specific one</extracomment>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Something happened:</source>
        <translation>Algo aconteceu:</translation>
    </message>
</context>
<context>
    <name>GLogServer</name>
    <message>
        <source>Cannot write the log file %1: %2</source>
        <extracomment>%1 is the file named by the environment variable QRV_LOG_FILE, %2 the reason (the system&apos;s error message, or e.g. &quot;Is a folder&quot;)</extracomment>
        <translation>Não é possível gravar o arquivo de log %1: %2</translation>
    </message>
</context>
<context>
    <name>GMainWindow</name>
    <message>
        <source>&amp;Save project</source>
        <translation>&amp;Salvar projeto</translation>
    </message>
    <message>
        <source>Save the project to disk</source>
        <translation>Salvar o projeto no disco</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Salvar &amp;como...</translation>
    </message>
    <message>
        <source>Save the project under a new name</source>
        <translation>Salvar o projeto com um novo nome</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Menu command: closes the project</extracomment>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Close project</source>
        <translation>Fechar projeto</translation>
    </message>
    <message>
        <source>The document has been modified.</source>
        <translation>O documento foi modificado.</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>Deseja salvar as alterações?</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Salvar projeto</translation>
    </message>
    <message>
        <source>Open recent</source>
        <translation>Abrir recente</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>untitled document</source>
        <translation>documento sem título</translation>
    </message>
    <message>
        <source>untitled document %1</source>
        <extracomment>%1 is a number that tells untitled windows apart (2, 3, ...)</extracomment>
        <translation>documento sem título %1</translation>
    </message>
    <message>
        <source>%1 was changed on disk and has been reloaded.</source>
        <translation>%1 foi alterado no disco e recarregado.</translation>
    </message>
    <message>
        <source>%1 is no longer on disk. Saving writes it again.</source>
        <translation>%1 não está mais no disco. Salvar o gravará novamente.</translation>
    </message>
    <message>
        <source>%1 has been changed on disk.</source>
        <translation>%1 foi alterado no disco.</translation>
    </message>
    <message>
        <source>This window has unsaved changes. Reload the file and discard them?</source>
        <translation>Esta janela tem alterações não salvas. Recarregar o arquivo e descartá-las?</translation>
    </message>
    <message>
        <source>Reload</source>
        <extracomment>Button: reads the file from disk again and drops the changes made in the window</extracomment>
        <translation>Recarregar</translation>
    </message>
    <message>
        <source>Keep my changes</source>
        <translation>Manter minhas alterações</translation>
    </message>
    <message>
        <source>%1 has been changed on disk. Saving will ask before overwriting it.</source>
        <translation>%1 foi alterado no disco. Ao salvar, será perguntado antes de sobrescrevê-lo.</translation>
    </message>
    <message>
        <source>%1 has been changed on disk since this window last read or saved it.</source>
        <translation>%1 foi alterado no disco desde que esta janela o leu ou salvou pela última vez.</translation>
    </message>
    <message>
        <source>Overwrite it with the settings of this window, or reload it and discard the changes made here?</source>
        <translation>Sobrescrevê-lo com as configurações desta janela, ou recarregá-lo e descartar as alterações feitas aqui?</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <extracomment>Button: saves the window&apos;s settings over the file changed on disk</extracomment>
        <translation>Sobrescrever</translation>
    </message>
</context>
<context>
    <name>GProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>GProject</name>
    <message>
        <source>preset collection of type &apos;%1&apos; does not exist</source>
        <translation>a coleção de predefinições do tipo &apos;%1&apos; não existe</translation>
    </message>
</context>
<context>
    <name>GPvrTexture</name>
    <message>
        <source>Couldn&apos;t load texture: %1</source>
        <translation>Falha ao carregar a textura: %1</translation>
    </message>
    <message>
        <source>Failed to decode texture.</source>
        <translation>Falha ao decodificar a textura.</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>Memória insuficiente.</translation>
    </message>
</context>
<context>
    <name>GRecentFileWidget</name>
    <message>
        <source>&lt;h3 %1&gt;Open recent project:&lt;/h3&gt;</source>
        <extracomment>%1 is a style attribute of the heading; keep it where it is</extracomment>
        <translation>&lt;h3 %1&gt;Abrir projeto recente:&lt;/h3&gt;</translation>
    </message>
</context>
<context>
    <name>GSimpleFilePathEdit</name>
    <message>
        <source>Open file selector</source>
        <extracomment>Tooltip of the button beside a file or folder path</extracomment>
        <translation>Abrir seletor de arquivos</translation>
    </message>
</context>
<context>
    <name>GSizeWidget</name>
    <message>
        <source>Size must be a positive integer value</source>
        <translation>O tamanho deve ser um valor inteiro positivo</translation>
    </message>
</context>
<context>
    <name>GUIntComboBox</name>
    <message>
        <source>Value must be a positive integer number</source>
        <translation>O valor deve ser um número inteiro positivo</translation>
    </message>
</context>
<context>
    <name>GValidateButtonIgnoreFile</name>
    <message>
        <source>Ignore in file</source>
        <extracomment>Button: do not show this warning again for this project file</extracomment>
        <translation>Ignorar no arquivo</translation>
    </message>
</context>
<context>
    <name>GValidateButtonIgnoreGlobal</name>
    <message>
        <source>Ignore always</source>
        <extracomment>Button: never show this warning again, in any project</extracomment>
        <translation>Ignorar sempre</translation>
    </message>
</context>
<context>
    <name>GpuTexture</name>
    <message>
        <source>Encoding %1 textures is not supported.</source>
        <translation>A codificação de texturas %1 não é suportada.</translation>
    </message>
    <message>
        <source>Decoding %1 textures is not supported.</source>
        <translation>A decodificação de texturas %1 não é suportada.</translation>
    </message>
    <message>
        <source>Failed to decode ASTC texture: %1</source>
        <translation>Falha ao decodificar a textura ASTC: %1</translation>
    </message>
    <message>
        <source>Invalid Basis Universal data</source>
        <translation>Dados do Basis Universal inválidos</translation>
    </message>
    <message>
        <source>The Basis Universal data holds a %1 x %2 image, not %3 x %4</source>
        <translation>Os dados do Basis Universal contêm uma imagem de %1 x %2, e não de %3 x %4</translation>
    </message>
    <message>
        <source>%1: Failed to inflate Zstandard supercompressed data</source>
        <translation>%1: falha ao descompactar os dados supercomprimidos com Zstandard</translation>
    </message>
    <message>
        <source>%1: Unsupported KTX pixel format</source>
        <translation>%1: formato de pixel KTX não suportado</translation>
    </message>
    <message>
        <source>%1: Decoding %2 textures is not supported.</source>
        <translation>%1: a decodificação de texturas %2 não é suportada.</translation>
    </message>
    <message>
        <source>%1: Illegal texture size %2 x %3</source>
        <translation>%1: tamanho de textura inválido %2 x %3</translation>
    </message>
    <message>
        <source>%1: Illegal texture header</source>
        <translation>%1: cabeçalho de textura inválido</translation>
    </message>
    <message>
        <source>%1: Illegal texture file size</source>
        <translation>%1: tamanho de arquivo de textura inválido</translation>
    </message>
    <message>
        <source>%1: Illegal texture data size</source>
        <translation>%1: tamanho dos dados de textura inválido</translation>
    </message>
    <message>
        <source>%1: Illegal texture metadata size</source>
        <translation>%1: tamanho dos metadados de textura inválido</translation>
    </message>
    <message>
        <source>%1: Illegal texture metadata</source>
        <translation>%1: metadados de textura inválidos</translation>
    </message>
    <message>
        <source>%1: Illegal key/value data</source>
        <translation>%1: dados de chave/valor inválidos</translation>
    </message>
    <message>
        <source>%1: Illegal data format descriptor</source>
        <translation>%1: descritor de formato de dados inválido</translation>
    </message>
    <message>
        <source>%1: Illegal supercompression data</source>
        <translation>%1: dados de supercompressão inválidos</translation>
    </message>
    <message>
        <source>%1: Illegal level index</source>
        <translation>%1: índice de níveis inválido</translation>
    </message>
    <message>
        <source>%1: Illegal ccz data length</source>
        <translation>%1: comprimento dos dados ccz inválido</translation>
    </message>
    <message>
        <source>%1: Illegal zipped KTX data</source>
        <translation>%1: dados KTX compactados com zip inválidos</translation>
    </message>
    <message>
        <source>Unknown pixel format 0x%1</source>
        <translation>Formato de pixel desconhecido 0x%1</translation>
    </message>
    <message>
        <source>%1: Unsupported DDS pixel format</source>
        <translation>%1: formato de pixel DDS não suportado</translation>
    </message>
</context>
<context>
    <name>GzipData</name>
    <message>
        <source>%1: Failed to decompress gzip stream</source>
        <translation>%1: falha ao descompactar o fluxo gzip</translation>
    </message>
</context>
<context>
    <name>ImageExporter</name>
    <message>
        <source>Writing sprite sheet to %1</source>
        <translation>Gravando a folha de sprites em %1</translation>
    </message>
    <message>
        <source>Resulting image is empty.</source>
        <translation>A imagem resultante está vazia.</translation>
    </message>
    <message>
        <source>Output format not supported by PVR exporter</source>
        <translation>Formato de saída não suportado pelo exportador PVR</translation>
    </message>
    <message>
        <source>Pixel format not supported for selected texture format</source>
        <translation>Formato de pixel não suportado para o formato de textura selecionado</translation>
    </message>
    <message>
        <source>PVRTC requires power-of-two textures. Please set size constraint POT.</source>
        <extracomment>POT (power of two) is a value of the size constraints setting</extracomment>
        <translation>PVRTC requer texturas com dimensões em potência de dois. Defina a restrição de tamanho POT.</translation>
    </message>
    <message>
        <source>Rectangular PVRTC files might not be read on all platforms. Use &apos;force squared&apos; to fix this.</source>
        <extracomment>&apos;force squared&apos; is the name of a layout setting (square textures)</extracomment>
        <translation>Arquivos PVRTC retangulares podem não ser lidos em todas as plataformas. Use &apos;forçar quadrada&apos; para corrigir isso.</translation>
    </message>
    <message>
        <source>PVRTC compression with high quality might take some time...</source>
        <translation>A compactação PVRTC de alta qualidade pode demorar um pouco...</translation>
    </message>
    <message>
        <source>ASTC quality level out of range (0...%1).</source>
        <translation>Nível de qualidade ASTC fora do intervalo (0...%1).</translation>
    </message>
    <message>
        <source>BASISU quality level out of range (0...%1).</source>
        <translation>Nível de qualidade BASISU fora do intervalo (0...%1).</translation>
    </message>
    <message>
        <source>ETC1 quality level out of range (0...100).</source>
        <translation>Nível de qualidade ETC1 fora do intervalo (0...100).</translation>
    </message>
    <message>
        <source>ETC2 quality level out of range (0...100).</source>
        <translation>Nível de qualidade ETC2 fora do intervalo (0...100).</translation>
    </message>
    <message>
        <source>This texture format can not be used with png/jpg/bmp/tiff.</source>
        <translation>Este formato de textura não pode ser usado com png/jpg/bmp/tiff.</translation>
    </message>
    <message>
        <source>Failed to reduce the sprite sheet %1 to 256 colours.</source>
        <translation>Falha ao reduzir a folha de sprites %1 para 256 cores.</translation>
    </message>
    <message>
        <source>Writing pngs with pngOptLevel &gt; 3 might take some time...</source>
        <extracomment>pngOptLevel is the name of the PNG optimisation level setting; keep it</extracomment>
        <translation>Gravar pngs com pngOptLevel &gt; 3 pode demorar um pouco...</translation>
    </message>
    <message>
        <source>ImageExporterUniversal can&apos;t write that format.</source>
        <translation>ImageExporterUniversal não consegue gravar esse formato.</translation>
    </message>
</context>
<context>
    <name>ImageLoader</name>
    <message>
        <source>%1: Unknown file type</source>
        <translation>%1: tipo de arquivo desconhecido</translation>
    </message>
    <message>
        <source>%1: Can&apos;t read this file type</source>
        <translation>%1: não é possível ler este tipo de arquivo</translation>
    </message>
</context>
<context>
    <name>KtxReader</name>
    <message>
        <source>%1: Unknown file format</source>
        <translation>%1: formato de arquivo desconhecido</translation>
    </message>
    <message>
        <source>%1: Failed to load file</source>
        <translation>%1: falha ao carregar o arquivo</translation>
    </message>
</context>
<context>
    <name>PKMLoaderPlugin</name>
    <message>
        <source>%1: Unsupported pkm file format.</source>
        <translation>%1: formato de arquivo PKM não suportado.</translation>
    </message>
    <message>
        <source>Failed to load image: %1 (Not a PKM file)</source>
        <translation>Falha ao carregar a imagem: %1 (não é um arquivo PKM)</translation>
    </message>
    <message>
        <source>%1: Invalid PKM data</source>
        <translation>%1: dados PKM inválidos</translation>
    </message>
    <message>
        <source>%1: Failed to read file</source>
        <translation>%1: falha ao ler o arquivo</translation>
    </message>
    <message>
        <source>%1: Invalid pkm header size</source>
        <translation>%1: tamanho de cabeçalho PKM inválido</translation>
    </message>
</context>
<context>
    <name>PSDLoaderPlugin</name>
    <message>
        <source>Failed to load image: %1</source>
        <translation>Falha ao carregar a imagem: %1</translation>
    </message>
    <message>
        <source>Out of memory while loading psd file: %1</source>
        <translation>Memória insuficiente ao carregar o arquivo PSD: %1</translation>
    </message>
    <message>
        <source>Failed to open psd file: %1</source>
        <translation>Falha ao abrir o arquivo PSD: %1</translation>
    </message>
</context>
<context>
    <name>PropertyByteArray</name>
    <message>
        <source>byte delta is corrupt: it does not decompress</source>
        <translation>o delta de bytes está corrompido: não descompacta</translation>
    </message>
</context>
<context>
    <name>PropertyDescription</name>
    <message>
        <source>property &apos;%1&apos; already exists in preset &apos;%2&apos;</source>
        <translation>a propriedade &apos;%1&apos; já existe na predefinição &apos;%2&apos;</translation>
    </message>
    <message>
        <source>property &apos;%1&apos; does not exist in preset &apos;%2&apos;</source>
        <translation>a propriedade &apos;%1&apos; não existe na predefinição &apos;%2&apos;</translation>
    </message>
</context>
<context>
    <name>PropertyEdit</name>
    <message>
        <source>multiple values</source>
        <extracomment>Shown in a field when the selected items hold different values</extracomment>
        <translation>vários valores</translation>
    </message>
    <message>
        <source>&apos;%1&apos; change</source>
        <extracomment>Undo menu entry; %1 is the name of the changed setting</extracomment>
        <translation>Alteração de &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>PropertyFilenameEdit</name>
    <message>
        <source>Select %1</source>
        <extracomment>File dialog title; %1 is the name of a setting, e.g. &quot;Texture file&quot;</extracomment>
        <translation>%1: selecionar</translation>
    </message>
</context>
<context>
    <name>PropertyPresetCollection</name>
    <message>
        <source>cannot add unnamed property preset to collection &apos;%1&apos;</source>
        <translation>não é possível adicionar uma predefinição de propriedades sem nome à coleção &apos;%1&apos;</translation>
    </message>
    <message>
        <source>property preset &apos;%1&apos; already exists in &apos;%2&apos;</source>
        <extracomment>%1 is the name of a preset, %2 the internal name of its type</extracomment>
        <translation>a predefinição de propriedades &apos;%1&apos; já existe em &apos;%2&apos;</translation>
    </message>
    <message>
        <source>property preset &apos;%1&apos; not found in &apos;%2&apos;</source>
        <extracomment>%1 is the name of a preset, %2 the internal name of its type</extracomment>
        <translation>predefinição de propriedades &apos;%1&apos; não encontrada em &apos;%2&apos;</translation>
    </message>
</context>
<context>
    <name>PropertyReference</name>
    <message>
        <source>reference property may not be set to NULL</source>
        <translation>a propriedade de referência não pode ser definida como NULL</translation>
    </message>
    <message>
        <source>cannot assign type &apos;%1&apos; to reference property of type &apos;%2&apos;</source>
        <extracomment>%1 and %2 are internal names of preset types</extracomment>
        <translation>não é possível atribuir o tipo &apos;%1&apos; a uma propriedade de referência do tipo &apos;%2&apos;</translation>
    </message>
</context>
<context>
    <name>PropertyReferenceEdit</name>
    <message>
        <source>(custom settings)</source>
        <extracomment>Last entry in a list of presets: the settings match no preset</extracomment>
        <translation>(configurações personalizadas)</translation>
    </message>
    <message>
        <source>customize preset</source>
        <extracomment>Undo menu entry</extracomment>
        <translation>personalizar predefinição</translation>
    </message>
</context>
<context>
    <name>PublishTransaction</name>
    <message>
        <source>Another publish of these outputs is under way (%1 is locked)</source>
        <extracomment>%1 is the path of the lock file of the output folder</extracomment>
        <translation>Outra publicação destas saídas está em andamento (%1 está bloqueado)</translation>
    </message>
    <message>
        <source>The output folder %1 cannot be written: %2</source>
        <extracomment>%1 is a folder path, %2 the system&apos;s error message</extracomment>
        <translation>Não é possível gravar na pasta de saída %1: %2</translation>
    </message>
    <message>
        <source>Cannot keep the publish&apos;s journal in %1: another file has that name</source>
        <extracomment>%1 is the path where the publish keeps its journal, which another file has</extracomment>
        <translation>Não é possível manter o diário da publicação em %1: outro arquivo tem esse nome</translation>
    </message>
</context>
<context>
    <name>PvrTexLibReader</name>
    <message>
        <source>%1: File not found</source>
        <translation>%1: arquivo não encontrado</translation>
    </message>
    <message>
        <source>The content-protection key must be exactly 32 hexadecimal digits.</source>
        <translation>A chave de proteção de conteúdo deve ter exatamente 32 dígitos hexadecimais.</translation>
    </message>
    <message>
        <source>Failed to load image: %1 (Illegal file header)</source>
        <translation>Falha ao carregar a imagem: %1 (cabeçalho de arquivo inválido)</translation>
    </message>
    <message>
        <source>%1: Image is encrypted, key required</source>
        <translation>%1: a imagem está criptografada; é necessária uma chave</translation>
    </message>
    <message>
        <source>%1: Unknown compression</source>
        <translation>%1: compressão desconhecida</translation>
    </message>
    <message>
        <source>%1: Unsupported ccz version %2</source>
        <translation>%1: versão de ccz %2 não suportada</translation>
    </message>
    <message>
        <source>%1: Invalid encryption key</source>
        <translation>%1: chave de criptografia inválida</translation>
    </message>
    <message>
        <source>%1: Failed to decompress ccz data</source>
        <translation>%1: falha ao descompactar os dados ccz</translation>
    </message>
    <message>
        <source>%1: Failed to load image</source>
        <translation>%1: falha ao carregar a imagem</translation>
    </message>
    <message>
        <source>%1: Unknown file format</source>
        <translation>%1: formato de arquivo desconhecido</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>Failed to write file %1</source>
        <translation>Falha ao gravar o arquivo %1</translation>
    </message>
    <message>
        <source>Scaled sprite exceeds maximum texture size</source>
        <translation>O sprite escalado excede o tamanho máximo de textura</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>preset collection of type &apos;%1&apos; already exists</source>
        <translation>a coleção de predefinições do tipo &apos;%1&apos; já existe</translation>
    </message>
    <message>
        <source>&lt;key&gt; missing</source>
        <translation>&lt;key&gt; ausente</translation>
    </message>
    <message>
        <source>Invalid pixel format for quant_linear</source>
        <translation>Formato de pixel inválido para quant_linear</translation>
    </message>
    <message>
        <source>&lt;key&gt; missing in &lt;dict&gt;</source>
        <translation>&lt;key&gt; ausente em &lt;dict&gt;</translation>
    </message>
    <message>
        <source>&lt;date&gt; not yet supported</source>
        <translation>&lt;date&gt; ainda não é suportado</translation>
    </message>
    <message>
        <source>Unknown element type &lt;%1&gt;</source>
        <translation>Tipo de elemento desconhecido &lt;%1&gt;</translation>
    </message>
    <message>
        <source>No &lt;plist&gt; element found at the top-level of the XML file!</source>
        <translation>Nenhum elemento &lt;plist&gt; encontrado no nível superior do arquivo XML!</translation>
    </message>
    <message>
        <source>Unknown format for export : %1 (%2)</source>
        <translation>Formato de exportação desconhecido: %1 (%2)</translation>
    </message>
    <message>
        <source>cannot add property to list (expected item tag &apos;%1&apos;): wrong type</source>
        <translation>não é possível adicionar a propriedade à lista (tag de item esperada &apos;%1&apos;): tipo incorreto</translation>
    </message>
    <message>
        <source>element at index %1 in list (expected item tag &apos;%2&apos;) has wrong type</source>
        <extracomment>%1 is a position in the list (from 0), %2 an XML element name</extracomment>
        <translation>o elemento no índice %1 da lista (tag de item esperada &apos;%2&apos;) tem tipo incorreto</translation>
    </message>
    <message>
        <source>property &apos;%1&apos; already exists in struct &apos;%2&apos;</source>
        <translation>a propriedade &apos;%1&apos; já existe na struct &apos;%2&apos;</translation>
    </message>
    <message>
        <source>requested undefined property &apos;%1&apos;</source>
        <translation>solicitada a propriedade indefinida &apos;%1&apos;</translation>
    </message>
    <message>
        <source>requested property &apos;%1&apos; has wrong type</source>
        <translation>a propriedade solicitada &apos;%1&apos; tem tipo incorreto</translation>
    </message>
    <message>
        <source>No &lt;data&gt; element found at the top-level of the file (%1)!</source>
        <extracomment>%1 is the name of the XML element found instead; keep &lt;data&gt; as it is</extracomment>
        <translation>Nenhum elemento &lt;data&gt; encontrado no nível superior do arquivo (%1)!</translation>
    </message>
    <message>
        <source>Trying to parse a node of type %1 as %2 (line %3)</source>
        <extracomment>%1 is the XML element found, %2 the one expected, %3 a line number in the file</extracomment>
        <translation>Tentando analisar um nó do tipo %1 como %2 (linha %3)</translation>
    </message>
    <message>
        <source>invalid content in &lt;point_f&gt;</source>
        <translation>conteúdo inválido em &lt;point_f&gt;</translation>
    </message>
    <message>
        <source>invalid content in &lt;rect&gt;</source>
        <translation>conteúdo inválido em &lt;rect&gt;</translation>
    </message>
    <message>
        <source>&lt;key&gt; missing in &lt;QSize&gt;</source>
        <translation>&lt;key&gt; ausente em &lt;QSize&gt;</translation>
    </message>
    <message>
        <source>Trying to parse node of enum type %1 as %2 (line %3)</source>
        <extracomment>%1 is the enumeration type named in the file, %2 the one expected, %3 a line number in the file</extracomment>
        <translation>Tentando analisar um nó do tipo enum %1 como %2 (linha %3)</translation>
    </message>
    <message>
        <source>Trying to parse a node of type %1 as %2</source>
        <extracomment>%1 is the XML element found, %2 the name of the data type expected</extracomment>
        <translation>Tentando analisar um nó do tipo %1 como %2</translation>
    </message>
    <message>
        <source>&lt;key&gt; missing in &lt;struct&gt;</source>
        <translation>&lt;key&gt; ausente em &lt;struct&gt;</translation>
    </message>
    <message>
        <source>property editor: type conflict in multi-selection&apos;</source>
        <translation>editor de propriedades: conflito de tipos na seleção múltipla&apos;</translation>
    </message>
</context>
<context>
    <name>QtFallbackLoaderPlugin</name>
    <message>
        <source>Failed to open file: %1</source>
        <translation>Falha ao abrir o arquivo: %1</translation>
    </message>
    <message>
        <source>%1: Broken PNG file: chunk %2 runs past the end of the file</source>
        <extracomment>%2 is the four-letter name of a PNG chunk, such as IDAT</extracomment>
        <translation>%1: arquivo PNG danificado: o chunk %2 ultrapassa o fim do arquivo</translation>
    </message>
    <message>
        <source>Failed to load image: %1</source>
        <translation>Falha ao carregar a imagem: %1</translation>
    </message>
</context>
<context>
    <name>TGALoaderPlugin</name>
    <message>
        <source>%1: Failed to decode TGA data</source>
        <translation>%1: falha ao decodificar os dados TGA</translation>
    </message>
    <message>
        <source>%1: Illegal image size %2 x %3</source>
        <translation>%1: tamanho de imagem inválido %2 x %3</translation>
    </message>
    <message>
        <source>%1: Illegal colour map (the file ends inside it)</source>
        <translation>%1: paleta de cores inválida (o arquivo termina dentro dela)</translation>
    </message>
    <message>
        <source>%1: Illegal image data (the file ends before the image does)</source>
        <translation>%1: dados de imagem inválidos (o arquivo termina antes da imagem)</translation>
    </message>
    <message>
        <source>Out of memory while loading tga file</source>
        <translation>Memória insuficiente ao carregar o arquivo TGA</translation>
    </message>
    <message>
        <source>%1: Illegal colour-map index %2</source>
        <translation>%1: índice de paleta inválido %2</translation>
    </message>
    <message>
        <source>%1: Illegal run-length packet (it runs past the end of the image)</source>
        <translation>%1: pacote RLE inválido (ultrapassa o fim da imagem)</translation>
    </message>
    <message>
        <source>%1: Failed to open file for reading</source>
        <translation>%1: falha ao abrir o arquivo para leitura</translation>
    </message>
</context>
<context>
    <name>UpdateFeed</name>
    <message>
        <source>Update check failed</source>
        <translation>Falha ao verificar atualizações</translation>
    </message>
    <message>
        <source>Can&apos;t read app cast feed. (No XML)</source>
        <translation>Não é possível ler o feed de atualizações. (Não é XML)</translation>
    </message>
    <message>
        <source>Can&apos;t read app cast feed. (Not RSS)</source>
        <translation>Não é possível ler o feed de atualizações. (Não é RSS)</translation>
    </message>
    <message>
        <source>Can&apos;t read app cast feed. (No channel found)</source>
        <translation>Não é possível ler o feed de atualizações. (Nenhum canal encontrado)</translation>
    </message>
    <message>
        <source>No new updates available</source>
        <translation>Nenhuma atualização nova disponível</translation>
    </message>
    <message>
        <source>There are no new updates available for %1</source>
        <extracomment>%1 is the application name</extracomment>
        <translation>Não há atualizações novas disponíveis para o %1</translation>
    </message>
</context>
<context>
    <name>UpdaterDialog</name>
    <message>
        <source>A newer version of %1 is available!</source>
        <extracomment>%1 is the application name</extracomment>
        <translation>Uma nova versão do %1 está disponível!</translation>
    </message>
    <message>
        <source>%1 %2 is now available - you have %3. Would you like to download it now?</source>
        <extracomment>%1 is the application name, %2 the new version, %3 the installed version</extracomment>
        <translation>O %1 %2 já está disponível; você tem a versão %3. Deseja baixá-lo agora?</translation>
    </message>
    <message>
        <source>New version available</source>
        <translation>Nova versão disponível</translation>
    </message>
    <message>
        <source>Release Notes:</source>
        <translation>Notas da versão:</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Pular esta versão</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>Lembrar mais tarde</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>Instalar atualização</translation>
    </message>
</context>
<context>
    <name>WebpLoaderPlugin</name>
    <message>
        <source>Failed to decode webp data: %1</source>
        <translation>Falha ao decodificar os dados WebP: %1</translation>
    </message>
    <message>
        <source>Failed to open file %1</source>
        <translation>Falha ao abrir o arquivo %1</translation>
    </message>
</context>
<context>
    <name>WorkerPool</name>
    <message>
        <source>Could not start a worker thread: %1</source>
        <translation>Não foi possível iniciar uma thread de trabalho: %1</translation>
    </message>
</context>
<context>
    <name>XmlNestingCheck</name>
    <message>
        <source>The XML elements are nested more than %1 levels deep.</source>
        <extracomment>%1 is the greatest number of levels accepted</extracomment>
        <translation>Os elementos XML estão aninhados em mais de %1 níveis de profundidade.</translation>
    </message>
</context>
<context>
    <name>ZoomWidget</name>
    <message>
        <source>Zoom:</source>
        <translation>Zoom:</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Diminuir zoom</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Aumentar zoom</translation>
    </message>
    <message>
        <source>Zoom 1:1</source>
        <extracomment>Button: shows the sheet at its actual size</extracomment>
        <translation>Zoom 1:1</translation>
    </message>
    <message>
        <source>Zoom Fit</source>
        <extracomment>Button: zooms so the whole sheet fits the view</extracomment>
        <translation>Ajustar à janela</translation>
    </message>
    <message>
        <source>Auto Zoom</source>
        <extracomment>Check box: keeps the whole sheet fitted into the view</extracomment>
        <translation>Zoom automático</translation>
    </message>
    <message>
        <source>Zoom</source>
        <extracomment>Heading in the tooltip that lists the zoom shortcuts</extracomment>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>in</source>
        <extracomment>Zoom shortcuts tooltip: what Ctrl + does (zoom in)</extracomment>
        <translation>aumentar</translation>
    </message>
    <message>
        <source>out</source>
        <extracomment>Zoom shortcuts tooltip: what Ctrl - does (zoom out)</extracomment>
        <translation>diminuir</translation>
    </message>
    <message>
        <source>fit</source>
        <extracomment>Zoom shortcuts tooltip: what Ctrl 0 does (fit the sheet into the view)</extracomment>
        <translation>ajustar</translation>
    </message>
    <message>
        <source>Wheel</source>
        <extracomment>The mouse wheel, in the key combination Alt+Wheel</extracomment>
        <translation>Roda do mouse</translation>
    </message>
    <message>
        <source>continuous</source>
        <extracomment>Zoom shortcuts tooltip: what Alt+Wheel does (zoom smoothly in and out)</extracomment>
        <translation>contínuo</translation>
    </message>
    <message>
        <source>Pan</source>
        <extracomment>Heading in the tooltip: shortcuts that move (pan) the view</extracomment>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Space</source>
        <extracomment>The space bar key, in the combination Space + Drag</extracomment>
        <translation>Espaço</translation>
    </message>
    <message>
        <source>Drag</source>
        <extracomment>Dragging with the mouse, in the combination Space + Drag</extracomment>
        <translation>Arrastar</translation>
    </message>
    <message>
        <source>pan view</source>
        <extracomment>Zoom shortcuts tooltip: what Space + Drag does</extracomment>
        <translation>mover a visualização</translation>
    </message>
</context>
</TS>
