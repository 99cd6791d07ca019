<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>About</name>
    <message>
        <source>About</source>
        <extracomment>Window title of the About box</extracomment>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Sprite sheet packer</source>
        <extracomment>Shown under the program&apos;s name in the About picture</extracomment>
        <translation>Packer di sprite sheet</translation>
    </message>
    <message>
        <source>Version</source>
        <extracomment>Shown in the About picture before the version number</extracomment>
        <translation>Versione</translation>
    </message>
</context>
<context>
    <name>AstcCpuSupport</name>
    <message>
        <source>The CPU of this computer does not support the AVX2 instruction set, which is required for reading and writing ASTC textures.</source>
        <translation>La CPU di questo computer non supporta il set di istruzioni AVX2, necessario per leggere e scrivere texture ASTC.</translation>
    </message>
</context>
<context>
    <name>AstcFileReader</name>
    <message>
        <source>Unsupported ASTC block dimensions: %1x%2</source>
        <translation>Dimensioni del blocco ASTC non supportate: %1x%2</translation>
    </message>
    <message>
        <source>%1: Failed to open ASTC file</source>
        <translation>%1: impossibile aprire il file ASTC</translation>
    </message>
    <message>
        <source>%1: File too small to be a valid ASTC file</source>
        <translation>%1: file troppo piccolo per essere un file ASTC valido</translation>
    </message>
    <message>
        <source>%1: Invalid ASTC magic number</source>
        <translation>%1: numero magico ASTC non valido</translation>
    </message>
</context>
<context>
    <name>AutoUpdater</name>
    <message>
        <source>Failed to start update</source>
        <translation>Impossibile avviare l&apos;aggiornamento</translation>
    </message>
    <message>
        <source>Failed to start:
%1</source>
        <extracomment>%1 is the path of the downloaded installer</extracomment>
        <translation>Avvio non riuscito:
%1</translation>
    </message>
</context>
<context>
    <name>BasisFileReader</name>
    <message>
        <source>%1: Failed to open file for reading</source>
        <translation>%1: impossibile aprire il file in lettura</translation>
    </message>
    <message>
        <source>%1: Invalid .basis file header</source>
        <translation>%1: intestazione del file .basis non valida</translation>
    </message>
    <message>
        <source>%1: Failed to transcode image: %2</source>
        <translation>%1: impossibile transcodificare l&apos;immagine: %2</translation>
    </message>
</context>
<context>
    <name>BasisUniversalTool</name>
    <message>
        <source>Failed to create a temporary folder for Basis Universal: %1</source>
        <translation>Impossibile creare una cartella temporanea per Basis Universal: %1</translation>
    </message>
    <message>
        <source>Failed to write the Basis Universal input file in %1</source>
        <translation>Impossibile scrivere il file di input di Basis Universal in %1</translation>
    </message>
    <message>
        <source>Basis transcoding failed with error code %1</source>
        <translation>Transcodifica Basis non riuscita con codice di errore %1</translation>
    </message>
    <message>
        <source>Basis transcoding failed: the tool unpacked no image</source>
        <translation>Transcodifica Basis non riuscita: lo strumento non ha estratto alcuna immagine</translation>
    </message>
</context>
<context>
    <name>DesktopInteraction</name>
    <message>
        <source>Reveal in File Manager</source>
        <translation>Mostra nel file manager</translation>
    </message>
    <message>
        <source>Open address</source>
        <extracomment>Title of the message shown when no program opened a web address</extracomment>
        <translation>Apri indirizzo</translation>
    </message>
    <message>
        <source>No program on this system opened the address.</source>
        <translation>Nessun programma di questo sistema ha aperto l&apos;indirizzo.</translation>
    </message>
    <message>
        <source>Copy it into a web browser:</source>
        <translation>Copiarlo in un browser web:</translation>
    </message>
</context>
<context>
    <name>DomHelper</name>
    <message>
        <source>Can&apos;t read %1</source>
        <translation>Impossibile leggere %1</translation>
    </message>
    <message>
        <source>Can&apos;t read %1: (%2,%3) %4 </source>
        <extracomment>%1 is a file path, %2 a line and %3 a column in it, %4 the XML parser&apos;s message</extracomment>
        <translation>Impossibile leggere %1: (%2,%3) %4 </translation>
    </message>
    <message>
        <source>Missing value &lt;%1&gt; as subelement of %2</source>
        <extracomment>%1 is an XML element name, %2 the path of the element that lacks it</extracomment>
        <translation>Valore &lt;%1&gt; mancante come sottoelemento di %2</translation>
    </message>
    <message>
        <source>Illegal value for %1: %2, expected bool (yes,no,true,false,0,1)</source>
        <extracomment>%1 is an XML element name, %2 the value found; keep the accepted values in brackets as they are</extracomment>
        <translation>Valore non valido per %1: %2, atteso un booleano (yes,no,true,false,0,1)</translation>
    </message>
    <message>
        <source>Illegal value for %1: %2, expected int</source>
        <extracomment>%1 is an XML element name, %2 the value found; &quot;int&quot; is a whole number</extracomment>
        <translation>Valore non valido per %1: %2, atteso un intero</translation>
    </message>
    <message>
        <source>Illegal value for %1: %2, expected float</source>
        <extracomment>%1 is an XML element name, %2 the value found; &quot;float&quot; is a decimal number</extracomment>
        <translation>Valore non valido per %1: %2, atteso un numero in virgola mobile</translation>
    </message>
    <message>
        <source>Content of &lt;%1&gt; may not be empty</source>
        <extracomment>%1 is an XML element name</extracomment>
        <translation>Il contenuto di &lt;%1&gt; non può essere vuoto</translation>
    </message>
</context>
<context>
    <name>DownloadDialog</name>
    <message>
        <source>Downloading %1</source>
        <extracomment>Window title; %1 is the application name</extracomment>
        <translation>Download di %1 in corso</translation>
    </message>
    <message>
        <source>Downloading</source>
        <extracomment>Label above the progress bar of a download</extracomment>
        <translation>Download in corso</translation>
    </message>
    <message>
        <source>Abort</source>
        <extracomment>Button: stops the download</extracomment>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Downloading update</source>
        <translation>Download dell&apos;aggiornamento in corso</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Download non riuscito</translation>
    </message>
    <message>
        <source>Too many redirects.</source>
        <translation>Troppi reindirizzamenti.</translation>
    </message>
    <message>
        <source>Failed to verify download</source>
        <translation>Impossibile verificare il download</translation>
    </message>
    <message>
        <source>The downloaded update could not be verified and was not saved. Please try again later. If this keeps happening, please contact our support: %1</source>
        <extracomment>%1 is the web address of the support page</extracomment>
        <translation>Non è stato possibile verificare l&apos;aggiornamento scaricato, che quindi non è stato salvato. Riprovare più tardi. Se il problema persiste, contattare il nostro supporto: %1</translation>
    </message>
    <message>
        <source>Failed to save update</source>
        <translation>Impossibile salvare l&apos;aggiornamento</translation>
    </message>
    <message>
        <source>Failed to write update to %1</source>
        <extracomment>%1 is a file path</extracomment>
        <translation>Impossibile scrivere l&apos;aggiornamento in %1</translation>
    </message>
</context>
<context>
    <name>Ed25519</name>
    <message>
        <source>Failed to initialise the signature library.</source>
        <translation>Impossibile inizializzare la libreria delle firme.</translation>
    </message>
    <message>
        <source>Failed to create ED25529 seed.</source>
        <translation>Impossibile creare il seed ED25529.</translation>
    </message>
    <message>
        <source>Private key does not match the public key</source>
        <translation>La chiave privata non corrisponde alla chiave pubblica</translation>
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
        <translation>Facendo clic su &quot;Invia&quot; si accetta che i dati inseriti sopra, insieme al nome e alla versione dell&apos;applicazione e al sistema operativo%1, ci vengano inviati tramite una connessione cifrata e conservati per rispondere alla richiesta, come descritto nella nostra &lt;a href=&apos;%2&apos;&gt;informativa sulla privacy&lt;/a&gt;. Questo consenso può essere revocato in qualsiasi momento per il futuro.</translation>
    </message>
    <message>
        <source>Send</source>
        <extracomment>Button: sends the message</extracomment>
        <translation>Invia</translation>
    </message>
    <message>
        <source>What do you like, what can we do better?</source>
        <translation>Che cosa apprezza? Che cosa possiamo migliorare?</translation>
    </message>
    <message>
        <source>Quick Feedback</source>
        <translation>Feedback rapido</translation>
    </message>
    <message>
        <source>Topic:</source>
        <extracomment>Label of a one-line field: the subject of the message</extracomment>
        <translation>Argomento:</translation>
    </message>
    <message>
        <source>Your question:</source>
        <translation>Domanda:</translation>
    </message>
    <message>
        <source>Have you checked our &lt;a href=&apos;%1&apos;&gt;knowledge base&lt;/a&gt;?</source>
        <translation>Ha consultato la nostra &lt;a href=&apos;%1&apos;&gt;knowledge base&lt;/a&gt;?</translation>
    </message>
    <message>
        <source>Support Question</source>
        <translation>Richiesta di supporto</translation>
    </message>
    <message>
        <source>What feature would you like to see added or improved?</source>
        <translation>Quale funzionalità desidera che venga aggiunta o migliorata?</translation>
    </message>
    <message>
        <source>How important is this to you?</source>
        <translation>Quanto è importante per Lei?</translation>
    </message>
    <message>
        <source>Nice to have</source>
        <extracomment>An answer to &quot;How important is this to you?&quot; (a requested feature)</extracomment>
        <translation>Sarebbe utile</translation>
    </message>
    <message>
        <source>Very important</source>
        <extracomment>An answer to &quot;How important is this to you?&quot; (a requested feature)</extracomment>
        <translation>Molto importante</translation>
    </message>
    <message>
        <source>Deal breaker</source>
        <extracomment>An answer to &quot;How important is this to you?&quot;: without the feature the product is of no use to the user</extracomment>
        <translation>Indispensabile</translation>
    </message>
    <message>
        <source>Feature Request</source>
        <extracomment>Tab title in the feedback dialog (a noun)</extracomment>
        <translation>Richiesta di funzionalità</translation>
    </message>
    <message>
        <source>What did you expect to happen? What happened instead?</source>
        <translation>Che cosa si aspettava che succedesse? Che cosa è successo invece?</translation>
    </message>
    <message>
        <source>What steps will reproduce this problem?</source>
        <translation>Quali passaggi riproducono questo problema?</translation>
    </message>
    <message>
        <source>This is a critical bug</source>
        <translation>Si tratta di un bug critico</translation>
    </message>
    <message>
        <source>Bug Report</source>
        <translation>Segnalazione di bug</translation>
    </message>
    <message>
        <source>%1 crash reporter</source>
        <extracomment>Window title; %1 is the application name</extracomment>
        <translation>Segnalazione arresti anomali di %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sorry, %1 crashed!&lt;/b&gt;&lt;br&gt;&lt;br&gt;Please describe what you did just before the crash. (optional)</source>
        <extracomment>%1 is the application name</extracomment>
        <translation>&lt;b&gt;Spiacenti, %1 si è arrestato in modo anomalo!&lt;/b&gt;&lt;br&gt;&lt;br&gt;Descrivere cosa si stava facendo appena prima dell&apos;arresto. (facoltativo)</translation>
    </message>
    <message>
        <source>You are sending the following information:</source>
        <translation>Verranno inviate le seguenti informazioni:</translation>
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
        <translation>Report dell&apos;arresto anomalo compresso (dimensione %1 kB)

Contiene:
  - il segnale e l&apos;indirizzo dell&apos;errore
  - lo stack delle chiamate del thread arrestato (libreria e offset di ogni frame)
  - le librerie caricate
  - la versione del programma
Non contiene dati del progetto né memoria del processo!
</translation>
    </message>
    <message>
        <source>Your &amp;email:</source>
        <translation>Indirizzo &amp;email:</translation>
    </message>
    <message>
        <source>Optional: so we can tell you when it&apos;s fixed</source>
        <translation>Facoltativo: per avvisarLa quando sarà risolto</translation>
    </message>
    <message>
        <source>Required: we answer by email</source>
        <translation>Obbligatorio: rispondiamo via email</translation>
    </message>
    <message>
        <source>Optional: so we can ask follow-up questions</source>
        <translation>Facoltativo: per poterLe fare altre domande</translation>
    </message>
    <message>
        <source>Optional</source>
        <extracomment>Placeholder text of the email address field</extracomment>
        <translation>Facoltativo</translation>
    </message>
    <message>
        <source>Please enter a valid email address:</source>
        <translation>Inserire un indirizzo email valido:</translation>
    </message>
    <message>
        <source>Please enter a valid email address or leave the field empty:</source>
        <translation>Inserire un indirizzo email valido o lasciare il campo vuoto:</translation>
    </message>
    <message>
        <source>Sending feedback</source>
        <translation>Invio del feedback</translation>
    </message>
    <message>
        <source>Sending feedback...</source>
        <translation>Invio del feedback...</translation>
    </message>
    <message>
        <source>The feedback service redirected to another address: %1</source>
        <extracomment>%1 is a web address</extracomment>
        <translation>Il servizio di feedback ha reindirizzato a un altro indirizzo: %1</translation>
    </message>
    <message>
        <source>Message sent</source>
        <translation>Messaggio inviato</translation>
    </message>
    <message>
        <source>Thank you! Your message has been sent.</source>
        <translation>Grazie! Il messaggio è stato inviato.</translation>
    </message>
    <message>
        <source>Thank you! Your message has been sent.

Replies will go to: %1</source>
        <extracomment>%1 is the email address the user entered</extracomment>
        <translation>Grazie! Il messaggio è stato inviato.

Le risposte verranno inviate a: %1</translation>
    </message>
    <message>
        <source>Sending message failed</source>
        <translation>Invio del messaggio non riuscito</translation>
    </message>
</context>
<context>
    <name>FileTools</name>
    <message>
        <source>Failed to write %1: %2</source>
        <extracomment>%1 is a file path, %2 the reason (e.g. &quot;Is a folder&quot; or the system&apos;s error message)</extracomment>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>Is a folder</source>
        <extracomment>Reason a file cannot be written: its path names a folder</extracomment>
        <translation>È una cartella</translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <extracomment>Reason a folder cannot be created; %1 is the path of an existing folder on the way</extracomment>
        <translation>Impossibile scrivere %1</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder</source>
        <extracomment>Reason a folder cannot be created; %1 is a path on the way that is a file</extracomment>
        <translation>%1 è un file, non una cartella</translation>
    </message>
    <message>
        <source>Cannot create the folder %1: %2</source>
        <extracomment>%1 is a folder path, %2 the reason</extracomment>
        <translation>Impossibile creare la cartella %1: %2</translation>
    </message>
    <message>
        <source>Failed to load %1: %2</source>
        <extracomment>%1 is a file path, %2 the system&apos;s reason</extracomment>
        <translation>Impossibile caricare %1: %2</translation>
    </message>
    <message>
        <source>Failed to read %1: %2</source>
        <extracomment>%1 is a file path, %2 the system&apos;s reason</extracomment>
        <translation>Impossibile leggere %1: %2</translation>
    </message>
    <message>
        <source>Waiting for a program to read %1</source>
        <extracomment>%1 is the path of a named pipe that the output is written into</extracomment>
        <translation>In attesa che un programma legga %1</translation>
    </message>
    <message>
        <source>No program opened the pipe for reading</source>
        <extracomment>Reason a file cannot be written: it is a named pipe that no program opened to read</extracomment>
        <translation>Nessun programma ha aperto la pipe in lettura</translation>
    </message>
    <message>
        <source>%1 is a link to %2, which does not exist</source>
        <extracomment>Reason a folder cannot be created; %1 is a symbolic link on the way, %2 the missing path it leads to</extracomment>
        <translation>%1 è un collegamento a %2, che non esiste</translation>
    </message>
</context>
<context>
    <name>GApplication</name>
    <message>
        <source>Please report to </source>
        <extracomment>The support email address follows the text</extracomment>
        <translation>Segnalare a </translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>F&amp;inestra</translation>
    </message>
    <message>
        <source>&amp;New project</source>
        <translation>&amp;Nuovo progetto</translation>
    </message>
    <message>
        <source>Create a new project</source>
        <translation>Crea un nuovo progetto</translation>
    </message>
    <message>
        <source>&amp;Open project...</source>
        <translation>&amp;Apri progetto...</translation>
    </message>
    <message>
        <source>Open an existing project</source>
        <translation>Apre un progetto esistente</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Preferenze...</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Exit the application</source>
        <translation>Esce dall&apos;applicazione</translation>
    </message>
    <message>
        <source>&amp;About %1</source>
        <extracomment>Menu command; %1 is the application name</extracomment>
        <translation>Informazioni &amp;su %1</translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation>Mostra la finestra Informazioni dell&apos;applicazione</translation>
    </message>
    <message>
        <source>Documentation...</source>
        <translation>Documentazione...</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Documentazione</translation>
    </message>
    <message>
        <source>Tutorials...</source>
        <translation>Tutorial...</translation>
    </message>
    <message>
        <source>Tutorials</source>
        <translation>Tutorial</translation>
    </message>
    <message>
        <source>License Agreements...</source>
        <translation>Contratti di licenza...</translation>
    </message>
    <message>
        <source>License Agreements</source>
        <translation>Contratti di licenza</translation>
    </message>
    <message>
        <source>Acknowledgements...</source>
        <translation>Riconoscimenti...</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>Riconoscimenti</translation>
    </message>
    <message>
        <source>Send feedback ...</source>
        <translation>Invia feedback ...</translation>
    </message>
    <message>
        <source>Send feedback, feature requests, bug reports</source>
        <translation>Invia feedback, richieste di funzionalità, segnalazioni di bug</translation>
    </message>
    <message>
        <source>Feedback</source>
        <extracomment>Short label of the toolbar button that opens the feedback dialog</extracomment>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>Check for updates ...</source>
        <translation>Verifica aggiornamenti ...</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Verifica aggiornamenti</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>Caught unhandled error:&lt;br/&gt;%1&lt;br/&gt;</source>
        <extracomment>%1 is the error message; a line asking to report it follows</extracomment>
        <translation>Rilevato errore non gestito:&lt;br/&gt;%1&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Caught unhandled exception:&lt;br/&gt;%1&lt;br/&gt;</source>
        <extracomment>%1 is the error message; a line asking to report it follows</extracomment>
        <translation>Rilevata eccezione non gestita:&lt;br/&gt;%1&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Caught unhandled exception of unknown type. Please report to </source>
        <extracomment>The support email address follows the text</extracomment>
        <translation>Rilevata eccezione non gestita di tipo sconosciuto. Segnalare a </translation>
    </message>
    <message>
        <source>Critical Exception</source>
        <translation>Eccezione critica</translation>
    </message>
    <message>
        <source>%1 cannot be opened here.</source>
        <translation>%1 non può essere aperto qui.</translation>
    </message>
    <message>
        <source>Only the file types that the dialog lists open in this window.</source>
        <translation>In questa finestra si aprono solo i tipi di file elencati nella finestra di dialogo.</translation>
    </message>
</context>
<context>
    <name>GBitEditor</name>
    <message>
        <source>Bit&apos;s name</source>
        <extracomment>Column heading above the names of the single bits of a value</extracomment>
        <translation>Nome del bit</translation>
    </message>
    <message>
        <source>All</source>
        <extracomment>Button: sets all bits of the value</extracomment>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>Button: clears all bits of the value</extracomment>
        <translation>Nessuno</translation>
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
        <translation>Il valore non può essere vuoto</translation>
    </message>
</context>
<context>
    <name>GCoreApplication</name>
    <message>
        <source>Caught unhandled exception! Please report to </source>
        <extracomment>The support email address follows the text</extracomment>
        <translation>Rilevata eccezione non gestita! Segnalare a </translation>
    </message>
</context>
<context>
    <name>GDirectoryEdit</name>
    <message>
        <source>Open file selector</source>
        <extracomment>Tooltip of the button beside a file or folder path</extracomment>
        <translation>Apri selettore file</translation>
    </message>
</context>
<context>
    <name>GDoubleComboBox</name>
    <message>
        <source>Value must be an floating point number</source>
        <translation>Il valore deve essere un numero in virgola mobile</translation>
    </message>
</context>
<context>
    <name>GFileAssociationHandlerXdg</name>
    <message>
        <source>%1 failed: %2</source>
        <extracomment>%1 is the name of a system tool (e.g. xdg-mime), %2 its output or error message</extracomment>
        <translation>%1 non riuscito: %2</translation>
    </message>
    <message>
        <source>Not an icon image</source>
        <translation>Non è un&apos;immagine di icona</translation>
    </message>
</context>
<context>
    <name>GFileDialog</name>
    <message>
        <source>All known types (%1)</source>
        <extracomment>File type filter of a file dialog; %1 is a list of patterns such as *.png *.jpg</extracomment>
        <translation>Tutti i tipi noti (%1)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Tutti i file (*.*)</translation>
    </message>
</context>
<context>
    <name>GFileNameEdit</name>
    <message>
        <source>Open file selector</source>
        <extracomment>Tooltip of the button beside a file or folder path</extracomment>
        <translation>Apri selettore file</translation>
    </message>
</context>
<context>
    <name>GFrameworkSelector</name>
    <message>
        <source>Convert</source>
        <extracomment>Button: switches the project to the chosen data format</extracomment>
        <translation>Converti</translation>
    </message>
    <message>
        <source>Create your own data format...</source>
        <translation>Crea un formato di dati personalizzato...</translation>
    </message>
    <message>
        <source>popular</source>
        <extracomment>Heading of a group in the list of data formats (frameworks)</extracomment>
        <translation>popolari</translation>
    </message>
    <message>
        <source>generic</source>
        <extracomment>Heading of a group in the list of data formats: formats not made for one framework</extracomment>
        <translation>generici</translation>
    </message>
    <message>
        <source>all</source>
        <extracomment>Heading of a group in the list of data formats: every format</extracomment>
        <translation>tutti</translation>
    </message>
    <message>
        <source>Convert to framework</source>
        <translation>Converti nel framework</translation>
    </message>
    <message>
        <source>&lt;b&gt;Convert to framework:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Converti nel framework:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Search</source>
        <extracomment>Placeholder text of the field that filters the list of data formats</extracomment>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Update project settings to recommended values</source>
        <translation>Aggiorna le impostazioni del progetto ai valori consigliati</translation>
    </message>
</context>
<context>
    <name>GHelpBox</name>
    <message>
        <source>Ignore in project</source>
        <extracomment>Button: hide this hint in this project only</extracomment>
        <translation>Ignora nel progetto</translation>
    </message>
    <message>
        <source>Ignore always</source>
        <extracomment>Button: hide this hint in every project</extracomment>
        <translation>Ignora sempre</translation>
    </message>
    <message>
        <source>Remind me later</source>
        <extracomment>Button: hide this hint now, show it again later</extracomment>
        <translation>Ricordamelo più tardi</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <extracomment>Button: never show this hint again</extracomment>
        <translation>Non mostrare più</translation>
    </message>
</context>
<context>
    <name>GHexLineEdit</name>
    <message>
        <source>Not a valid hexadecimal value. Allowed characters are 0-9 a-f.</source>
        <translation>Valore esadecimale non valido. I caratteri consentiti sono 0-9 a-f.</translation>
    </message>
    <message>
        <source>The value must consist of %1 hex characters (currently: %2)</source>
        <extracomment>%1 is the number of hexadecimal digits required, %2 the number entered</extracomment>
        <translation>Il valore deve essere composto da %1 caratteri esadecimali (attualmente: %2)</translation>
    </message>
    <message>
        <source>Minimum length: %1 hex characters (currently: %2)</source>
        <extracomment>%1 is the least number of hexadecimal digits allowed, %2 the number entered</extracomment>
        <translation>Lunghezza minima: %1 caratteri esadecimali (attualmente: %2)</translation>
    </message>
    <message>
        <source>Maximum length: %1 hex characters (currently: %2)</source>
        <extracomment>%1 is the largest number of hexadecimal digits allowed, %2 the number entered</extracomment>
        <translation>Lunghezza massima: %1 caratteri esadecimali (attualmente: %2)</translation>
    </message>
</context>
<context>
    <name>GIntComboBox</name>
    <message>
        <source>Value must be an integer number</source>
        <translation>Il valore deve essere un numero intero</translation>
    </message>
</context>
<context>
    <name>GListDialog</name>
    <message>
        <source>Dialog</source>
        <extracomment>Default window title, normally replaced by a more specific one</extracomment>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <source>Something happened:</source>
        <translation>Si è verificato qualcosa:</translation>
    </message>
</context>
<context>
    <name>GLogServer</name>
    <message>
        <source>Cannot write the log file %1: %2</source>
        <extracomment>%1 is the file named by the environment variable QRV_LOG_FILE, %2 the reason (the system&apos;s error message, or e.g. &quot;Is a folder&quot;)</extracomment>
        <translation>Impossibile scrivere il file di log %1: %2</translation>
    </message>
</context>
<context>
    <name>GMainWindow</name>
    <message>
        <source>&amp;Save project</source>
        <translation>&amp;Salva progetto</translation>
    </message>
    <message>
        <source>Save the project to disk</source>
        <translation>Salva il progetto su disco</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Salva &amp;con nome...</translation>
    </message>
    <message>
        <source>Save the project under a new name</source>
        <translation>Salva il progetto con un nuovo nome</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Menu command: closes the project</extracomment>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Close project</source>
        <translation>Chiudi progetto</translation>
    </message>
    <message>
        <source>The document has been modified.</source>
        <translation>Il documento è stato modificato.</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>Salvare le modifiche?</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Salva progetto</translation>
    </message>
    <message>
        <source>Open recent</source>
        <translation>Apri recenti</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>untitled document</source>
        <translation>documento senza titolo</translation>
    </message>
    <message>
        <source>untitled document %1</source>
        <extracomment>%1 is a number that tells untitled windows apart (2, 3, ...)</extracomment>
        <translation>documento senza titolo %1</translation>
    </message>
    <message>
        <source>%1 was changed on disk and has been reloaded.</source>
        <translation>%1 è stato modificato sul disco ed è stato ricaricato.</translation>
    </message>
    <message>
        <source>%1 is no longer on disk. Saving writes it again.</source>
        <translation>%1 non è più sul disco. Salvando verrà riscritto.</translation>
    </message>
    <message>
        <source>%1 has been changed on disk.</source>
        <translation>%1 è stato modificato sul disco.</translation>
    </message>
    <message>
        <source>This window has unsaved changes. Reload the file and discard them?</source>
        <translation>Questa finestra ha modifiche non salvate. Ricaricare il file e scartarle?</translation>
    </message>
    <message>
        <source>Reload</source>
        <extracomment>Button: reads the file from disk again and drops the changes made in the window</extracomment>
        <translation>Ricarica</translation>
    </message>
    <message>
        <source>Keep my changes</source>
        <translation>Mantieni le mie modifiche</translation>
    </message>
    <message>
        <source>%1 has been changed on disk. Saving will ask before overwriting it.</source>
        <translation>%1 è stato modificato sul disco. Al salvataggio verrà chiesto prima di sovrascriverlo.</translation>
    </message>
    <message>
        <source>%1 has been changed on disk since this window last read or saved it.</source>
        <translation>%1 è stato modificato sul disco da quando questa finestra lo ha letto o salvato l&apos;ultima volta.</translation>
    </message>
    <message>
        <source>Overwrite it with the settings of this window, or reload it and discard the changes made here?</source>
        <translation>Sovrascriverlo con le impostazioni di questa finestra, oppure ricaricarlo e scartare le modifiche fatte qui?</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <extracomment>Button: saves the window&apos;s settings over the file changed on disk</extracomment>
        <translation>Sovrascrivi</translation>
    </message>
</context>
<context>
    <name>GProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>GProject</name>
    <message>
        <source>preset collection of type &apos;%1&apos; does not exist</source>
        <translation>la raccolta di preset di tipo &apos;%1&apos; non esiste</translation>
    </message>
</context>
<context>
    <name>GPvrTexture</name>
    <message>
        <source>Couldn&apos;t load texture: %1</source>
        <translation>Impossibile caricare la texture: %1</translation>
    </message>
    <message>
        <source>Failed to decode texture.</source>
        <translation>Impossibile decodificare la texture.</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>Memoria insufficiente.</translation>
    </message>
</context>
<context>
    <name>GRecentFileWidget</name>
    <message>
        <source>&lt;h3 %1&gt;Open recent project:&lt;/h3&gt;</source>
        <extracomment>%1 is a style attribute of the heading; keep it where it is</extracomment>
        <translation>&lt;h3 %1&gt;Apri progetto recente:&lt;/h3&gt;</translation>
    </message>
</context>
<context>
    <name>GSimpleFilePathEdit</name>
    <message>
        <source>Open file selector</source>
        <extracomment>Tooltip of the button beside a file or folder path</extracomment>
        <translation>Apri selettore file</translation>
    </message>
</context>
<context>
    <name>GSizeWidget</name>
    <message>
        <source>Size must be a positive integer value</source>
        <translation>La dimensione deve essere un valore intero positivo</translation>
    </message>
</context>
<context>
    <name>GUIntComboBox</name>
    <message>
        <source>Value must be a positive integer number</source>
        <translation>Il valore deve essere un numero intero positivo</translation>
    </message>
</context>
<context>
    <name>GValidateButtonIgnoreFile</name>
    <message>
        <source>Ignore in file</source>
        <extracomment>Button: do not show this warning again for this project file</extracomment>
        <translation>Ignora nel file</translation>
    </message>
</context>
<context>
    <name>GValidateButtonIgnoreGlobal</name>
    <message>
        <source>Ignore always</source>
        <extracomment>Button: never show this warning again, in any project</extracomment>
        <translation>Ignora sempre</translation>
    </message>
</context>
<context>
    <name>GpuTexture</name>
    <message>
        <source>Encoding %1 textures is not supported.</source>
        <translation>La codifica delle texture %1 non è supportata.</translation>
    </message>
    <message>
        <source>Decoding %1 textures is not supported.</source>
        <translation>La decodifica delle texture %1 non è supportata.</translation>
    </message>
    <message>
        <source>Failed to decode ASTC texture: %1</source>
        <translation>Impossibile decodificare la texture ASTC: %1</translation>
    </message>
    <message>
        <source>Invalid Basis Universal data</source>
        <translation>Dati Basis Universal non validi</translation>
    </message>
    <message>
        <source>The Basis Universal data holds a %1 x %2 image, not %3 x %4</source>
        <translation>I dati Basis Universal contengono un&apos;immagine di %1 x %2, non di %3 x %4</translation>
    </message>
    <message>
        <source>%1: Failed to inflate Zstandard supercompressed data</source>
        <translation>%1: impossibile decomprimere i dati supercompressi con Zstandard</translation>
    </message>
    <message>
        <source>%1: Unsupported KTX pixel format</source>
        <translation>%1: formato pixel KTX non supportato</translation>
    </message>
    <message>
        <source>%1: Decoding %2 textures is not supported.</source>
        <translation>%1: la decodifica delle texture %2 non è supportata.</translation>
    </message>
    <message>
        <source>%1: Illegal texture size %2 x %3</source>
        <translation>%1: dimensioni della texture non valide %2 x %3</translation>
    </message>
    <message>
        <source>%1: Illegal texture header</source>
        <translation>%1: intestazione della texture non valida</translation>
    </message>
    <message>
        <source>%1: Illegal texture file size</source>
        <translation>%1: dimensione del file della texture non valida</translation>
    </message>
    <message>
        <source>%1: Illegal texture data size</source>
        <translation>%1: dimensione dei dati della texture non valida</translation>
    </message>
    <message>
        <source>%1: Illegal texture metadata size</source>
        <translation>%1: dimensione dei metadati della texture non valida</translation>
    </message>
    <message>
        <source>%1: Illegal texture metadata</source>
        <translation>%1: metadati della texture non validi</translation>
    </message>
    <message>
        <source>%1: Illegal key/value data</source>
        <translation>%1: dati chiave/valore non validi</translation>
    </message>
    <message>
        <source>%1: Illegal data format descriptor</source>
        <translation>%1: descrittore del formato dei dati non valido</translation>
    </message>
    <message>
        <source>%1: Illegal supercompression data</source>
        <translation>%1: dati di supercompressione non validi</translation>
    </message>
    <message>
        <source>%1: Illegal level index</source>
        <translation>%1: indice dei livelli non valido</translation>
    </message>
    <message>
        <source>%1: Illegal ccz data length</source>
        <translation>%1: lunghezza dei dati ccz non valida</translation>
    </message>
    <message>
        <source>%1: Illegal zipped KTX data</source>
        <translation>%1: dati KTX compressi con zip non validi</translation>
    </message>
    <message>
        <source>Unknown pixel format 0x%1</source>
        <translation>Formato pixel sconosciuto 0x%1</translation>
    </message>
    <message>
        <source>%1: Unsupported DDS pixel format</source>
        <translation>%1: formato pixel DDS non supportato</translation>
    </message>
</context>
<context>
    <name>GzipData</name>
    <message>
        <source>%1: Failed to decompress gzip stream</source>
        <translation>%1: impossibile decomprimere il flusso gzip</translation>
    </message>
</context>
<context>
    <name>ImageExporter</name>
    <message>
        <source>Writing sprite sheet to %1</source>
        <translation>Scrittura dello sprite sheet in %1</translation>
    </message>
    <message>
        <source>Resulting image is empty.</source>
        <translation>L&apos;immagine risultante è vuota.</translation>
    </message>
    <message>
        <source>Output format not supported by PVR exporter</source>
        <translation>Formato di output non supportato dall&apos;esportatore PVR</translation>
    </message>
    <message>
        <source>Pixel format not supported for selected texture format</source>
        <translation>Formato pixel non supportato per il formato di texture selezionato</translation>
    </message>
    <message>
        <source>PVRTC requires power-of-two textures. Please set size constraint POT.</source>
        <extracomment>POT (power of two) is a value of the size constraints setting</extracomment>
        <translation>PVRTC richiede texture con dimensioni potenza di due. Impostare il vincolo di dimensione POT.</translation>
    </message>
    <message>
        <source>Rectangular PVRTC files might not be read on all platforms. Use &apos;force squared&apos; to fix this.</source>
        <extracomment>&apos;force squared&apos; is the name of a layout setting (square textures)</extracomment>
        <translation>I file PVRTC rettangolari potrebbero non essere letti su tutte le piattaforme. Usare &apos;forza quadrato&apos; per risolvere.</translation>
    </message>
    <message>
        <source>PVRTC compression with high quality might take some time...</source>
        <translation>La compressione PVRTC di alta qualità potrebbe richiedere un po&apos; di tempo...</translation>
    </message>
    <message>
        <source>ASTC quality level out of range (0...%1).</source>
        <translation>Livello di qualità ASTC fuori intervallo (0...%1).</translation>
    </message>
    <message>
        <source>BASISU quality level out of range (0...%1).</source>
        <translation>Livello di qualità BASISU fuori intervallo (0...%1).</translation>
    </message>
    <message>
        <source>ETC1 quality level out of range (0...100).</source>
        <translation>Livello di qualità ETC1 fuori intervallo (0...100).</translation>
    </message>
    <message>
        <source>ETC2 quality level out of range (0...100).</source>
        <translation>Livello di qualità ETC2 fuori intervallo (0...100).</translation>
    </message>
    <message>
        <source>This texture format can not be used with png/jpg/bmp/tiff.</source>
        <translation>Questo formato di texture non può essere usato con png/jpg/bmp/tiff.</translation>
    </message>
    <message>
        <source>Failed to reduce the sprite sheet %1 to 256 colours.</source>
        <translation>Impossibile ridurre lo sprite sheet %1 a 256 colori.</translation>
    </message>
    <message>
        <source>Writing pngs with pngOptLevel &gt; 3 might take some time...</source>
        <extracomment>pngOptLevel is the name of the PNG optimisation level setting; keep it</extracomment>
        <translation>La scrittura di png con pngOptLevel &gt; 3 potrebbe richiedere un po&apos; di tempo...</translation>
    </message>
    <message>
        <source>ImageExporterUniversal can&apos;t write that format.</source>
        <translation>ImageExporterUniversal non può scrivere questo formato.</translation>
    </message>
</context>
<context>
    <name>ImageLoader</name>
    <message>
        <source>%1: Unknown file type</source>
        <translation>%1: tipo di file sconosciuto</translation>
    </message>
    <message>
        <source>%1: Can&apos;t read this file type</source>
        <translation>%1: impossibile leggere questo tipo di file</translation>
    </message>
</context>
<context>
    <name>KtxReader</name>
    <message>
        <source>%1: Unknown file format</source>
        <translation>%1: formato di file sconosciuto</translation>
    </message>
    <message>
        <source>%1: Failed to load file</source>
        <translation>%1: impossibile caricare il file</translation>
    </message>
</context>
<context>
    <name>PKMLoaderPlugin</name>
    <message>
        <source>%1: Unsupported pkm file format.</source>
        <translation>%1: formato di file PKM non supportato.</translation>
    </message>
    <message>
        <source>Failed to load image: %1 (Not a PKM file)</source>
        <translation>Impossibile caricare l&apos;immagine: %1 (non è un file PKM)</translation>
    </message>
    <message>
        <source>%1: Invalid PKM data</source>
        <translation>%1: dati PKM non validi</translation>
    </message>
    <message>
        <source>%1: Failed to read file</source>
        <translation>%1: impossibile leggere il file</translation>
    </message>
    <message>
        <source>%1: Invalid pkm header size</source>
        <translation>%1: dimensione dell&apos;intestazione PKM non valida</translation>
    </message>
</context>
<context>
    <name>PSDLoaderPlugin</name>
    <message>
        <source>Failed to load image: %1</source>
        <translation>Impossibile caricare l&apos;immagine: %1</translation>
    </message>
    <message>
        <source>Out of memory while loading psd file: %1</source>
        <translation>Memoria insufficiente durante il caricamento del file PSD: %1</translation>
    </message>
    <message>
        <source>Failed to open psd file: %1</source>
        <translation>Impossibile aprire il file PSD: %1</translation>
    </message>
</context>
<context>
    <name>PropertyByteArray</name>
    <message>
        <source>byte delta is corrupt: it does not decompress</source>
        <translation>il delta di byte è danneggiato: non si decomprime</translation>
    </message>
</context>
<context>
    <name>PropertyDescription</name>
    <message>
        <source>property &apos;%1&apos; already exists in preset &apos;%2&apos;</source>
        <translation>la proprietà &apos;%1&apos; esiste già nel preset &apos;%2&apos;</translation>
    </message>
    <message>
        <source>property &apos;%1&apos; does not exist in preset &apos;%2&apos;</source>
        <translation>la proprietà &apos;%1&apos; non esiste nel preset &apos;%2&apos;</translation>
    </message>
</context>
<context>
    <name>PropertyEdit</name>
    <message>
        <source>multiple values</source>
        <extracomment>Shown in a field when the selected items hold different values</extracomment>
        <translation>valori multipli</translation>
    </message>
    <message>
        <source>&apos;%1&apos; change</source>
        <extracomment>Undo menu entry; %1 is the name of the changed setting</extracomment>
        <translation>Modifica di &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>PropertyFilenameEdit</name>
    <message>
        <source>Select %1</source>
        <extracomment>File dialog title; %1 is the name of a setting, e.g. &quot;Texture file&quot;</extracomment>
        <translation>%1: seleziona</translation>
    </message>
</context>
<context>
    <name>PropertyPresetCollection</name>
    <message>
        <source>cannot add unnamed property preset to collection &apos;%1&apos;</source>
        <translation>impossibile aggiungere un preset di proprietà senza nome alla raccolta &apos;%1&apos;</translation>
    </message>
    <message>
        <source>property preset &apos;%1&apos; already exists in &apos;%2&apos;</source>
        <extracomment>%1 is the name of a preset, %2 the internal name of its type</extracomment>
        <translation>il preset di proprietà &apos;%1&apos; esiste già in &apos;%2&apos;</translation>
    </message>
    <message>
        <source>property preset &apos;%1&apos; not found in &apos;%2&apos;</source>
        <extracomment>%1 is the name of a preset, %2 the internal name of its type</extracomment>
        <translation>preset di proprietà &apos;%1&apos; non trovato in &apos;%2&apos;</translation>
    </message>
</context>
<context>
    <name>PropertyReference</name>
    <message>
        <source>reference property may not be set to NULL</source>
        <translation>la proprietà di riferimento non può essere impostata su NULL</translation>
    </message>
    <message>
        <source>cannot assign type &apos;%1&apos; to reference property of type &apos;%2&apos;</source>
        <extracomment>%1 and %2 are internal names of preset types</extracomment>
        <translation>impossibile assegnare il tipo &apos;%1&apos; a una proprietà di riferimento di tipo &apos;%2&apos;</translation>
    </message>
</context>
<context>
    <name>PropertyReferenceEdit</name>
    <message>
        <source>(custom settings)</source>
        <extracomment>Last entry in a list of presets: the settings match no preset</extracomment>
        <translation>(impostazioni personalizzate)</translation>
    </message>
    <message>
        <source>customize preset</source>
        <extracomment>Undo menu entry</extracomment>
        <translation>personalizza preset</translation>
    </message>
</context>
<context>
    <name>PublishTransaction</name>
    <message>
        <source>Another publish of these outputs is under way (%1 is locked)</source>
        <extracomment>%1 is the path of the lock file of the output folder</extracomment>
        <translation>È già in corso un&apos;altra pubblicazione di questi output (%1 è bloccato)</translation>
    </message>
    <message>
        <source>The output folder %1 cannot be written: %2</source>
        <extracomment>%1 is a folder path, %2 the system&apos;s error message</extracomment>
        <translation>Impossibile scrivere nella cartella di output %1: %2</translation>
    </message>
    <message>
        <source>Cannot keep the publish&apos;s journal in %1: another file has that name</source>
        <extracomment>%1 is the path where the publish keeps its journal, which another file has</extracomment>
        <translation>Impossibile tenere il registro della pubblicazione in %1: un altro file ha quel nome</translation>
    </message>
</context>
<context>
    <name>PvrTexLibReader</name>
    <message>
        <source>%1: File not found</source>
        <translation>%1: file non trovato</translation>
    </message>
    <message>
        <source>The content-protection key must be exactly 32 hexadecimal digits.</source>
        <translation>La chiave di protezione dei contenuti deve essere composta esattamente da 32 cifre esadecimali.</translation>
    </message>
    <message>
        <source>Failed to load image: %1 (Illegal file header)</source>
        <translation>Impossibile caricare l&apos;immagine: %1 (intestazione del file non valida)</translation>
    </message>
    <message>
        <source>%1: Image is encrypted, key required</source>
        <translation>%1: l&apos;immagine è cifrata, serve una chiave</translation>
    </message>
    <message>
        <source>%1: Unknown compression</source>
        <translation>%1: compressione sconosciuta</translation>
    </message>
    <message>
        <source>%1: Unsupported ccz version %2</source>
        <translation>%1: versione ccz %2 non supportata</translation>
    </message>
    <message>
        <source>%1: Invalid encryption key</source>
        <translation>%1: chiave di cifratura non valida</translation>
    </message>
    <message>
        <source>%1: Failed to decompress ccz data</source>
        <translation>%1: impossibile decomprimere i dati ccz</translation>
    </message>
    <message>
        <source>%1: Failed to load image</source>
        <translation>%1: impossibile caricare l&apos;immagine</translation>
    </message>
    <message>
        <source>%1: Unknown file format</source>
        <translation>%1: formato di file sconosciuto</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>Failed to write file %1</source>
        <translation>Impossibile scrivere il file %1</translation>
    </message>
    <message>
        <source>Scaled sprite exceeds maximum texture size</source>
        <translation>Lo sprite scalato supera la dimensione massima della texture</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>preset collection of type &apos;%1&apos; already exists</source>
        <translation>la raccolta di preset di tipo &apos;%1&apos; esiste già</translation>
    </message>
    <message>
        <source>&lt;key&gt; missing</source>
        <translation>&lt;key&gt; mancante</translation>
    </message>
    <message>
        <source>Invalid pixel format for quant_linear</source>
        <translation>Formato pixel non valido per quant_linear</translation>
    </message>
    <message>
        <source>&lt;key&gt; missing in &lt;dict&gt;</source>
        <translation>&lt;key&gt; mancante in &lt;dict&gt;</translation>
    </message>
    <message>
        <source>&lt;date&gt; not yet supported</source>
        <translation>&lt;date&gt; non ancora supportato</translation>
    </message>
    <message>
        <source>Unknown element type &lt;%1&gt;</source>
        <translation>Tipo di elemento sconosciuto &lt;%1&gt;</translation>
    </message>
    <message>
        <source>No &lt;plist&gt; element found at the top-level of the XML file!</source>
        <translation>Nessun elemento &lt;plist&gt; trovato al livello superiore del file XML!</translation>
    </message>
    <message>
        <source>Unknown format for export : %1 (%2)</source>
        <translation>Formato di esportazione sconosciuto: %1 (%2)</translation>
    </message>
    <message>
        <source>cannot add property to list (expected item tag &apos;%1&apos;): wrong type</source>
        <translation>impossibile aggiungere la proprietà alla lista (tag elemento atteso &apos;%1&apos;): tipo errato</translation>
    </message>
    <message>
        <source>element at index %1 in list (expected item tag &apos;%2&apos;) has wrong type</source>
        <extracomment>%1 is a position in the list (from 0), %2 an XML element name</extracomment>
        <translation>l&apos;elemento all&apos;indice %1 della lista (tag elemento atteso &apos;%2&apos;) ha un tipo errato</translation>
    </message>
    <message>
        <source>property &apos;%1&apos; already exists in struct &apos;%2&apos;</source>
        <translation>la proprietà &apos;%1&apos; esiste già nella struttura &apos;%2&apos;</translation>
    </message>
    <message>
        <source>requested undefined property &apos;%1&apos;</source>
        <translation>richiesta la proprietà non definita &apos;%1&apos;</translation>
    </message>
    <message>
        <source>requested property &apos;%1&apos; has wrong type</source>
        <translation>la proprietà richiesta &apos;%1&apos; ha un tipo errato</translation>
    </message>
    <message>
        <source>No &lt;data&gt; element found at the top-level of the file (%1)!</source>
        <extracomment>%1 is the name of the XML element found instead; keep &lt;data&gt; as it is</extracomment>
        <translation>Nessun elemento &lt;data&gt; trovato al livello superiore del file (%1)!</translation>
    </message>
    <message>
        <source>Trying to parse a node of type %1 as %2 (line %3)</source>
        <extracomment>%1 is the XML element found, %2 the one expected, %3 a line number in the file</extracomment>
        <translation>Tentativo di analizzare un nodo di tipo %1 come %2 (riga %3)</translation>
    </message>
    <message>
        <source>invalid content in &lt;point_f&gt;</source>
        <translation>contenuto non valido in &lt;point_f&gt;</translation>
    </message>
    <message>
        <source>invalid content in &lt;rect&gt;</source>
        <translation>contenuto non valido in &lt;rect&gt;</translation>
    </message>
    <message>
        <source>&lt;key&gt; missing in &lt;QSize&gt;</source>
        <translation>&lt;key&gt; mancante in &lt;QSize&gt;</translation>
    </message>
    <message>
        <source>Trying to parse node of enum type %1 as %2 (line %3)</source>
        <extracomment>%1 is the enumeration type named in the file, %2 the one expected, %3 a line number in the file</extracomment>
        <translation>Tentativo di analizzare un nodo di tipo enum %1 come %2 (riga %3)</translation>
    </message>
    <message>
        <source>Trying to parse a node of type %1 as %2</source>
        <extracomment>%1 is the XML element found, %2 the name of the data type expected</extracomment>
        <translation>Tentativo di analizzare un nodo di tipo %1 come %2</translation>
    </message>
    <message>
        <source>&lt;key&gt; missing in &lt;struct&gt;</source>
        <translation>&lt;key&gt; mancante in &lt;struct&gt;</translation>
    </message>
    <message>
        <source>property editor: type conflict in multi-selection&apos;</source>
        <translation>editor delle proprietà: conflitto di tipi nella selezione multipla&apos;</translation>
    </message>
</context>
<context>
    <name>QtFallbackLoaderPlugin</name>
    <message>
        <source>Failed to open file: %1</source>
        <translation>Impossibile aprire il file: %1</translation>
    </message>
    <message>
        <source>%1: Broken PNG file: chunk %2 runs past the end of the file</source>
        <extracomment>%2 is the four-letter name of a PNG chunk, such as IDAT</extracomment>
        <translation>%1: file PNG danneggiato: il chunk %2 va oltre la fine del file</translation>
    </message>
    <message>
        <source>Failed to load image: %1</source>
        <translation>Impossibile caricare l&apos;immagine: %1</translation>
    </message>
</context>
<context>
    <name>TGALoaderPlugin</name>
    <message>
        <source>%1: Failed to decode TGA data</source>
        <translation>%1: impossibile decodificare i dati TGA</translation>
    </message>
    <message>
        <source>%1: Illegal image size %2 x %3</source>
        <translation>%1: dimensioni dell&apos;immagine non valide %2 x %3</translation>
    </message>
    <message>
        <source>%1: Illegal colour map (the file ends inside it)</source>
        <translation>%1: tavolozza dei colori non valida (il file termina al suo interno)</translation>
    </message>
    <message>
        <source>%1: Illegal image data (the file ends before the image does)</source>
        <translation>%1: dati dell&apos;immagine non validi (il file termina prima dell&apos;immagine)</translation>
    </message>
    <message>
        <source>Out of memory while loading tga file</source>
        <translation>Memoria insufficiente durante il caricamento del file TGA</translation>
    </message>
    <message>
        <source>%1: Illegal colour-map index %2</source>
        <translation>%1: indice della tavolozza non valido %2</translation>
    </message>
    <message>
        <source>%1: Illegal run-length packet (it runs past the end of the image)</source>
        <translation>%1: pacchetto RLE non valido (va oltre la fine dell&apos;immagine)</translation>
    </message>
    <message>
        <source>%1: Failed to open file for reading</source>
        <translation>%1: impossibile aprire il file in lettura</translation>
    </message>
</context>
<context>
    <name>UpdateFeed</name>
    <message>
        <source>Update check failed</source>
        <translation>Verifica degli aggiornamenti non riuscita</translation>
    </message>
    <message>
        <source>Can&apos;t read app cast feed. (No XML)</source>
        <translation>Impossibile leggere il feed degli aggiornamenti. (Non è XML)</translation>
    </message>
    <message>
        <source>Can&apos;t read app cast feed. (Not RSS)</source>
        <translation>Impossibile leggere il feed degli aggiornamenti. (Non è RSS)</translation>
    </message>
    <message>
        <source>Can&apos;t read app cast feed. (No channel found)</source>
        <translation>Impossibile leggere il feed degli aggiornamenti. (Nessun canale trovato)</translation>
    </message>
    <message>
        <source>No new updates available</source>
        <translation>Nessun nuovo aggiornamento disponibile</translation>
    </message>
    <message>
        <source>There are no new updates available for %1</source>
        <extracomment>%1 is the application name</extracomment>
        <translation>Non ci sono nuovi aggiornamenti disponibili per %1</translation>
    </message>
</context>
<context>
    <name>UpdaterDialog</name>
    <message>
        <source>A newer version of %1 is available!</source>
        <extracomment>%1 is the application name</extracomment>
        <translation>È disponibile una nuova versione di %1!</translation>
    </message>
    <message>
        <source>%1 %2 is now available - you have %3. Would you like to download it now?</source>
        <extracomment>%1 is the application name, %2 the new version, %3 the installed version</extracomment>
        <translation>%1 %2 è ora disponibile; la versione installata è la %3. Scaricarla adesso?</translation>
    </message>
    <message>
        <source>New version available</source>
        <translation>Nuova versione disponibile</translation>
    </message>
    <message>
        <source>Release Notes:</source>
        <translation>Note di rilascio:</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Salta questa versione</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>Ricordamelo più tardi</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>Installa aggiornamento</translation>
    </message>
</context>
<context>
    <name>WebpLoaderPlugin</name>
    <message>
        <source>Failed to decode webp data: %1</source>
        <translation>Impossibile decodificare i dati WebP: %1</translation>
    </message>
    <message>
        <source>Failed to open file %1</source>
        <translation>Impossibile aprire il file %1</translation>
    </message>
</context>
<context>
    <name>WorkerPool</name>
    <message>
        <source>Could not start a worker thread: %1</source>
        <translation>Impossibile avviare un thread di lavoro: %1</translation>
    </message>
</context>
<context>
    <name>XmlNestingCheck</name>
    <message>
        <source>The XML elements are nested more than %1 levels deep.</source>
        <extracomment>%1 is the greatest number of levels accepted</extracomment>
        <translation>Gli elementi XML sono annidati per più di %1 livelli di profondità.</translation>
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
        <translation>Riduci zoom</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Aumenta zoom</translation>
    </message>
    <message>
        <source>Zoom 1:1</source>
        <extracomment>Button: shows the sheet at its actual size</extracomment>
        <translation>Zoom 1:1</translation>
    </message>
    <message>
        <source>Zoom Fit</source>
        <extracomment>Button: zooms so the whole sheet fits the view</extracomment>
        <translation>Adatta alla finestra</translation>
    </message>
    <message>
        <source>Auto Zoom</source>
        <extracomment>Check box: keeps the whole sheet fitted into the view</extracomment>
        <translation>Zoom automatico</translation>
    </message>
    <message>
        <source>Zoom</source>
        <extracomment>Heading in the tooltip that lists the zoom shortcuts</extracomment>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>in</source>
        <extracomment>Zoom shortcuts tooltip: what Ctrl + does (zoom in)</extracomment>
        <translation>aumenta</translation>
    </message>
    <message>
        <source>out</source>
        <extracomment>Zoom shortcuts tooltip: what Ctrl - does (zoom out)</extracomment>
        <translation>riduci</translation>
    </message>
    <message>
        <source>fit</source>
        <extracomment>Zoom shortcuts tooltip: what Ctrl 0 does (fit the sheet into the view)</extracomment>
        <translation>adatta</translation>
    </message>
    <message>
        <source>Wheel</source>
        <extracomment>The mouse wheel, in the key combination Alt+Wheel</extracomment>
        <translation>Rotellina</translation>
    </message>
    <message>
        <source>continuous</source>
        <extracomment>Zoom shortcuts tooltip: what Alt+Wheel does (zoom smoothly in and out)</extracomment>
        <translation>continuo</translation>
    </message>
    <message>
        <source>Pan</source>
        <extracomment>Heading in the tooltip: shortcuts that move (pan) the view</extracomment>
        <translation>Sposta</translation>
    </message>
    <message>
        <source>Space</source>
        <extracomment>The space bar key, in the combination Space + Drag</extracomment>
        <translation>Spazio</translation>
    </message>
    <message>
        <source>Drag</source>
        <extracomment>Dragging with the mouse, in the combination Space + Drag</extracomment>
        <translation>Trascina</translation>
    </message>
    <message>
        <source>pan view</source>
        <extracomment>Zoom shortcuts tooltip: what Space + Drag does</extracomment>
        <translation>sposta la vista</translation>
    </message>
</context>
</TS>
