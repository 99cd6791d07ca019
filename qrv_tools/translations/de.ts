<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>About</name>
    <message>
        <source>About</source>
        <extracomment>Window title of the About box</extracomment>
        <translation>Über</translation>
    </message>
    <message>
        <source>Sprite sheet packer</source>
        <extracomment>Shown under the program&apos;s name in the About picture</extracomment>
        <translation>Sprite-Sheet-Packer</translation>
    </message>
    <message>
        <source>Version</source>
        <extracomment>Shown in the About picture before the version number</extracomment>
        <translation>Version</translation>
    </message>
</context>
<context>
    <name>AstcCpuSupport</name>
    <message>
        <source>The CPU of this computer does not support the AVX2 instruction set, which is required for reading and writing ASTC textures.</source>
        <translation>Der Prozessor dieses Computers unterstützt den Befehlssatz AVX2 nicht, der zum Lesen und Schreiben von ASTC-Texturen nötig ist.</translation>
    </message>
</context>
<context>
    <name>AstcFileReader</name>
    <message>
        <source>Unsupported ASTC block dimensions: %1x%2</source>
        <translation>Nicht unterstützte ASTC-Blockgröße: %1x%2</translation>
    </message>
    <message>
        <source>%1: Failed to open ASTC file</source>
        <translation>%1: ASTC-Datei konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>%1: File too small to be a valid ASTC file</source>
        <translation>%1: Datei ist zu klein für eine gültige ASTC-Datei</translation>
    </message>
    <message>
        <source>%1: Invalid ASTC magic number</source>
        <translation>%1: Ungültige ASTC-Kennung (magische Zahl)</translation>
    </message>
</context>
<context>
    <name>AutoUpdater</name>
    <message>
        <source>Failed to start update</source>
        <translation>Aktualisierung konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>Failed to start:
%1</source>
        <extracomment>%1 is the path of the downloaded installer</extracomment>
        <translation>Start fehlgeschlagen:
%1</translation>
    </message>
</context>
<context>
    <name>BasisFileReader</name>
    <message>
        <source>%1: Failed to open file for reading</source>
        <translation>%1: Datei konnte nicht zum Lesen geöffnet werden</translation>
    </message>
    <message>
        <source>%1: Invalid .basis file header</source>
        <translation>%1: Ungültiger Kopf der .basis-Datei</translation>
    </message>
    <message>
        <source>%1: Failed to transcode image: %2</source>
        <translation>%1: Bild konnte nicht transkodiert werden: %2</translation>
    </message>
</context>
<context>
    <name>BasisUniversalTool</name>
    <message>
        <source>Failed to create a temporary folder for Basis Universal: %1</source>
        <translation>Temporärer Ordner für Basis Universal konnte nicht angelegt werden: %1</translation>
    </message>
    <message>
        <source>Failed to write the Basis Universal input file in %1</source>
        <translation>Die Eingabedatei für Basis Universal konnte nicht in %1 geschrieben werden</translation>
    </message>
    <message>
        <source>Basis transcoding failed with error code %1</source>
        <translation>Basis-Transkodierung mit Fehlercode %1 fehlgeschlagen</translation>
    </message>
    <message>
        <source>Basis transcoding failed: the tool unpacked no image</source>
        <translation>Basis-Transkodierung fehlgeschlagen: Das Werkzeug hat kein Bild entpackt</translation>
    </message>
</context>
<context>
    <name>DesktopInteraction</name>
    <message>
        <source>Reveal in File Manager</source>
        <translation>Im Dateimanager zeigen</translation>
    </message>
    <message>
        <source>Open address</source>
        <extracomment>Title of the message shown when no program opened a web address</extracomment>
        <translation>Adresse öffnen</translation>
    </message>
    <message>
        <source>No program on this system opened the address.</source>
        <translation>Kein Programm auf diesem System hat die Adresse geöffnet.</translation>
    </message>
    <message>
        <source>Copy it into a web browser:</source>
        <translation>Kopieren Sie sie in einen Webbrowser:</translation>
    </message>
</context>
<context>
    <name>DomHelper</name>
    <message>
        <source>Can&apos;t read %1</source>
        <translation>%1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Can&apos;t read %1: (%2,%3) %4 </source>
        <extracomment>%1 is a file path, %2 a line and %3 a column in it, %4 the XML parser&apos;s message</extracomment>
        <translation>%1 kann nicht gelesen werden: (%2,%3) %4 </translation>
    </message>
    <message>
        <source>Missing value &lt;%1&gt; as subelement of %2</source>
        <extracomment>%1 is an XML element name, %2 the path of the element that lacks it</extracomment>
        <translation>Wert &lt;%1&gt; fehlt als Unterelement von %2</translation>
    </message>
    <message>
        <source>Illegal value for %1: %2, expected bool (yes,no,true,false,0,1)</source>
        <extracomment>%1 is an XML element name, %2 the value found; keep the accepted values in brackets as they are</extracomment>
        <translation>Ungültiger Wert für %1: %2, erwartet wird bool (yes,no,true,false,0,1)</translation>
    </message>
    <message>
        <source>Illegal value for %1: %2, expected int</source>
        <extracomment>%1 is an XML element name, %2 the value found; &quot;int&quot; is a whole number</extracomment>
        <translation>Ungültiger Wert für %1: %2, erwartet wird int</translation>
    </message>
    <message>
        <source>Illegal value for %1: %2, expected float</source>
        <extracomment>%1 is an XML element name, %2 the value found; &quot;float&quot; is a decimal number</extracomment>
        <translation>Ungültiger Wert für %1: %2, erwartet wird float</translation>
    </message>
    <message>
        <source>Content of &lt;%1&gt; may not be empty</source>
        <extracomment>%1 is an XML element name</extracomment>
        <translation>Der Inhalt von &lt;%1&gt; darf nicht leer sein</translation>
    </message>
</context>
<context>
    <name>DownloadDialog</name>
    <message>
        <source>Downloading %1</source>
        <extracomment>Window title; %1 is the application name</extracomment>
        <translation>%1 wird heruntergeladen</translation>
    </message>
    <message>
        <source>Downloading</source>
        <extracomment>Label above the progress bar of a download</extracomment>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Abort</source>
        <extracomment>Button: stops the download</extracomment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Downloading update</source>
        <translation>Aktualisierung wird heruntergeladen</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Herunterladen fehlgeschlagen</translation>
    </message>
    <message>
        <source>Too many redirects.</source>
        <translation>Zu viele Weiterleitungen.</translation>
    </message>
    <message>
        <source>Failed to verify download</source>
        <translation>Download konnte nicht überprüft werden</translation>
    </message>
    <message>
        <source>The downloaded update could not be verified and was not saved. Please try again later. If this keeps happening, please contact our support: %1</source>
        <extracomment>%1 is the web address of the support page</extracomment>
        <translation>Die heruntergeladene Aktualisierung konnte nicht überprüft werden und wurde nicht gespeichert. Bitte später erneut versuchen. Falls das Problem bleibt, wenden Sie sich bitte an unseren Support: %1</translation>
    </message>
    <message>
        <source>Failed to save update</source>
        <translation>Aktualisierung konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Failed to write update to %1</source>
        <extracomment>%1 is a file path</extracomment>
        <translation>Aktualisierung konnte nicht nach %1 geschrieben werden</translation>
    </message>
</context>
<context>
    <name>Ed25519</name>
    <message>
        <source>Failed to initialise the signature library.</source>
        <translation>Die Signaturbibliothek konnte nicht initialisiert werden.</translation>
    </message>
    <message>
        <source>Failed to create ED25529 seed.</source>
        <translation>ED25529-Startwert konnte nicht erzeugt werden.</translation>
    </message>
    <message>
        <source>Private key does not match the public key</source>
        <translation>Der private Schlüssel passt nicht zum öffentlichen Schlüssel</translation>
    </message>
</context>
<context>
    <name>FeedbackDialog</name>
    <message>
        <source>Feedback</source>
        <extracomment>Window title of the feedback dialog (a noun)</extracomment>
        <translation>Rückmeldung</translation>
    </message>
    <message>
        <source>By clicking &quot;Send&quot; you agree that the data entered above, together with the application name and version, the operating system%1, is sent to us over an encrypted connection and stored to answer your request, as our &lt;a href=&apos;%2&apos;&gt;privacy policy&lt;/a&gt; describes. You can withdraw this consent at any time for the future.</source>
        <extracomment>%1 is empty or more items sent, each after a comma (e.g. &quot;, exporter&quot;); %2 is the web address of the privacy policy</extracomment>
        <translation>Mit einem Klick auf „Senden“ stimmen Sie zu, dass die oben eingegebenen Daten zusammen mit Name und Version der Anwendung und dem Betriebssystem%1 über eine verschlüsselte Verbindung an uns gesendet und zur Beantwortung Ihrer Anfrage gespeichert werden, wie es unsere &lt;a href=&apos;%2&apos;&gt;Datenschutzerklärung&lt;/a&gt; beschreibt. Diese Einwilligung können Sie jederzeit für die Zukunft widerrufen.</translation>
    </message>
    <message>
        <source>Send</source>
        <extracomment>Button: sends the message</extracomment>
        <translation>Senden</translation>
    </message>
    <message>
        <source>What do you like, what can we do better?</source>
        <translation>Was gefällt Ihnen, was können wir besser machen?</translation>
    </message>
    <message>
        <source>Quick Feedback</source>
        <translation>Kurze Rückmeldung</translation>
    </message>
    <message>
        <source>Topic:</source>
        <extracomment>Label of a one-line field: the subject of the message</extracomment>
        <translation>Thema:</translation>
    </message>
    <message>
        <source>Your question:</source>
        <translation>Ihre Frage:</translation>
    </message>
    <message>
        <source>Have you checked our &lt;a href=&apos;%1&apos;&gt;knowledge base&lt;/a&gt;?</source>
        <translation>Haben Sie schon in unserer &lt;a href=&apos;%1&apos;&gt;Wissensdatenbank&lt;/a&gt; nachgesehen?</translation>
    </message>
    <message>
        <source>Support Question</source>
        <translation>Supportfrage</translation>
    </message>
    <message>
        <source>What feature would you like to see added or improved?</source>
        <translation>Welche Funktion sollen wir hinzufügen oder verbessern?</translation>
    </message>
    <message>
        <source>How important is this to you?</source>
        <translation>Wie wichtig ist Ihnen das?</translation>
    </message>
    <message>
        <source>Nice to have</source>
        <extracomment>An answer to &quot;How important is this to you?&quot; (a requested feature)</extracomment>
        <translation>Wäre schön</translation>
    </message>
    <message>
        <source>Very important</source>
        <extracomment>An answer to &quot;How important is this to you?&quot; (a requested feature)</extracomment>
        <translation>Sehr wichtig</translation>
    </message>
    <message>
        <source>Deal breaker</source>
        <extracomment>An answer to &quot;How important is this to you?&quot;: without the feature the product is of no use to the user</extracomment>
        <translation>Ohne geht es nicht</translation>
    </message>
    <message>
        <source>Feature Request</source>
        <extracomment>Tab title in the feedback dialog (a noun)</extracomment>
        <translation>Funktionswunsch</translation>
    </message>
    <message>
        <source>What did you expect to happen? What happened instead?</source>
        <translation>Was haben Sie erwartet? Was ist stattdessen passiert?</translation>
    </message>
    <message>
        <source>What steps will reproduce this problem?</source>
        <translation>Mit welchen Schritten lässt sich das Problem nachstellen?</translation>
    </message>
    <message>
        <source>This is a critical bug</source>
        <translation>Das ist ein kritischer Fehler</translation>
    </message>
    <message>
        <source>Bug Report</source>
        <translation>Fehlerbericht</translation>
    </message>
    <message>
        <source>%1 crash reporter</source>
        <extracomment>Window title; %1 is the application name</extracomment>
        <translation>%1 – Absturzmeldung</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sorry, %1 crashed!&lt;/b&gt;&lt;br&gt;&lt;br&gt;Please describe what you did just before the crash. (optional)</source>
        <extracomment>%1 is the application name</extracomment>
        <translation>&lt;b&gt;%1 ist leider abgestürzt!&lt;/b&gt;&lt;br&gt;&lt;br&gt;Bitte beschreiben Sie, was Sie kurz vor dem Absturz getan haben. (optional)</translation>
    </message>
    <message>
        <source>You are sending the following information:</source>
        <translation>Folgende Informationen werden gesendet:</translation>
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
        <translation>Komprimierter Absturzbericht (Größe %1 kB)

Enthält:
  - das Signal und die Fehleradresse
  - den Aufrufstapel des abgestürzten Threads (Bibliothek und Offset jedes Rahmens)
  - die geladenen Bibliotheken
  - die Programmversion
Enthält keine Projektdaten und keinen Prozessspeicher!
</translation>
    </message>
    <message>
        <source>Your &amp;email:</source>
        <translation>Ihre &amp;E-Mail:</translation>
    </message>
    <message>
        <source>Optional: so we can tell you when it&apos;s fixed</source>
        <translation>Optional: damit wir Ihnen sagen können, wann es behoben ist</translation>
    </message>
    <message>
        <source>Required: we answer by email</source>
        <translation>Erforderlich: wir antworten per E-Mail</translation>
    </message>
    <message>
        <source>Optional: so we can ask follow-up questions</source>
        <translation>Optional: damit wir Rückfragen stellen können</translation>
    </message>
    <message>
        <source>Optional</source>
        <extracomment>Placeholder text of the email address field</extracomment>
        <translation>Optional</translation>
    </message>
    <message>
        <source>Please enter a valid email address:</source>
        <translation>Bitte eine gültige E-Mail-Adresse eingeben:</translation>
    </message>
    <message>
        <source>Please enter a valid email address or leave the field empty:</source>
        <translation>Bitte eine gültige E-Mail-Adresse eingeben oder das Feld leer lassen:</translation>
    </message>
    <message>
        <source>Sending feedback</source>
        <translation>Rückmeldung wird gesendet</translation>
    </message>
    <message>
        <source>Sending feedback...</source>
        <translation>Rückmeldung wird gesendet...</translation>
    </message>
    <message>
        <source>The feedback service redirected to another address: %1</source>
        <extracomment>%1 is a web address</extracomment>
        <translation>Der Rückmeldedienst hat auf eine andere Adresse umgeleitet: %1</translation>
    </message>
    <message>
        <source>Message sent</source>
        <translation>Nachricht gesendet</translation>
    </message>
    <message>
        <source>Thank you! Your message has been sent.</source>
        <translation>Danke! Ihre Nachricht wurde gesendet.</translation>
    </message>
    <message>
        <source>Thank you! Your message has been sent.

Replies will go to: %1</source>
        <extracomment>%1 is the email address the user entered</extracomment>
        <translation>Danke! Ihre Nachricht wurde gesendet.

Antworten gehen an: %1</translation>
    </message>
    <message>
        <source>Sending message failed</source>
        <translation>Nachricht konnte nicht gesendet werden</translation>
    </message>
</context>
<context>
    <name>FileTools</name>
    <message>
        <source>Failed to write %1: %2</source>
        <extracomment>%1 is a file path, %2 the reason (e.g. &quot;Is a folder&quot; or the system&apos;s error message)</extracomment>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Is a folder</source>
        <extracomment>Reason a file cannot be written: its path names a folder</extracomment>
        <translation>Ist ein Ordner</translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <extracomment>Reason a folder cannot be created; %1 is the path of an existing folder on the way</extracomment>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder</source>
        <extracomment>Reason a folder cannot be created; %1 is a path on the way that is a file</extracomment>
        <translation>%1 ist eine Datei, kein Ordner</translation>
    </message>
    <message>
        <source>Cannot create the folder %1: %2</source>
        <extracomment>%1 is a folder path, %2 the reason</extracomment>
        <translation>Der Ordner %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>Failed to load %1: %2</source>
        <extracomment>%1 is a file path, %2 the system&apos;s reason</extracomment>
        <translation>%1 konnte nicht geladen werden: %2</translation>
    </message>
    <message>
        <source>Failed to read %1: %2</source>
        <extracomment>%1 is a file path, %2 the system&apos;s reason</extracomment>
        <translation>%1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Waiting for a program to read %1</source>
        <extracomment>%1 is the path of a named pipe that the output is written into</extracomment>
        <translation>Warte auf ein Programm, das %1 liest</translation>
    </message>
    <message>
        <source>No program opened the pipe for reading</source>
        <extracomment>Reason a file cannot be written: it is a named pipe that no program opened to read</extracomment>
        <translation>Kein Programm hat die Pipe zum Lesen geöffnet</translation>
    </message>
    <message>
        <source>%1 is a link to %2, which does not exist</source>
        <extracomment>Reason a folder cannot be created; %1 is a symbolic link on the way, %2 the missing path it leads to</extracomment>
        <translation>%1 ist ein Link auf %2, das nicht existiert</translation>
    </message>
</context>
<context>
    <name>GApplication</name>
    <message>
        <source>Please report to </source>
        <extracomment>The support email address follows the text</extracomment>
        <translation>Bitte melden an </translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <source>&amp;New project</source>
        <translation>&amp;Neues Projekt</translation>
    </message>
    <message>
        <source>Create a new project</source>
        <translation>Ein neues Projekt anlegen</translation>
    </message>
    <message>
        <source>&amp;Open project...</source>
        <translation>Projekt ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Open an existing project</source>
        <translation>Ein vorhandenes Projekt öffnen</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Einstellungen...</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Exit the application</source>
        <translation>Das Programm beenden</translation>
    </message>
    <message>
        <source>&amp;About %1</source>
        <extracomment>Menu command; %1 is the application name</extracomment>
        <translation>&amp;Über %1</translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation>Informationen über das Programm anzeigen</translation>
    </message>
    <message>
        <source>Documentation...</source>
        <translation>Dokumentation...</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Dokumentation</translation>
    </message>
    <message>
        <source>Tutorials...</source>
        <translation>Anleitungen...</translation>
    </message>
    <message>
        <source>Tutorials</source>
        <translation>Anleitungen</translation>
    </message>
    <message>
        <source>License Agreements...</source>
        <translation>Lizenzvereinbarungen...</translation>
    </message>
    <message>
        <source>License Agreements</source>
        <translation>Lizenzvereinbarungen</translation>
    </message>
    <message>
        <source>Acknowledgements...</source>
        <translation>Danksagungen...</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>Danksagungen</translation>
    </message>
    <message>
        <source>Send feedback ...</source>
        <translation>Rückmeldung senden ...</translation>
    </message>
    <message>
        <source>Send feedback, feature requests, bug reports</source>
        <translation>Rückmeldungen, Wünsche und Fehlerberichte senden</translation>
    </message>
    <message>
        <source>Feedback</source>
        <extracomment>Short label of the toolbar button that opens the feedback dialog</extracomment>
        <translation>Rückmeldung</translation>
    </message>
    <message>
        <source>Check for updates ...</source>
        <translation>Nach Aktualisierungen suchen ...</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Nach Aktualisierungen suchen</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Caught unhandled error:&lt;br/&gt;%1&lt;br/&gt;</source>
        <extracomment>%1 is the error message; a line asking to report it follows</extracomment>
        <translation>Unbehandelter Fehler:&lt;br/&gt;%1&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Caught unhandled exception:&lt;br/&gt;%1&lt;br/&gt;</source>
        <extracomment>%1 is the error message; a line asking to report it follows</extracomment>
        <translation>Unbehandelte Ausnahme:&lt;br/&gt;%1&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Caught unhandled exception of unknown type. Please report to </source>
        <extracomment>The support email address follows the text</extracomment>
        <translation>Unbehandelte Ausnahme unbekannten Typs. Bitte melden an </translation>
    </message>
    <message>
        <source>Critical Exception</source>
        <translation>Schwerer Fehler</translation>
    </message>
    <message>
        <source>%1 cannot be opened here.</source>
        <translation>%1 kann hier nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Only the file types that the dialog lists open in this window.</source>
        <translation>In diesem Fenster lassen sich nur die Dateitypen öffnen, die der Dialog anbietet.</translation>
    </message>
</context>
<context>
    <name>GBitEditor</name>
    <message>
        <source>Bit&apos;s name</source>
        <extracomment>Column heading above the names of the single bits of a value</extracomment>
        <translation>Name des Bits</translation>
    </message>
    <message>
        <source>All</source>
        <extracomment>Button: sets all bits of the value</extracomment>
        <translation>Alle</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>Button: clears all bits of the value</extracomment>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Inv.</source>
        <extracomment>Button, short for &quot;Invert&quot;: flips all bits of the value</extracomment>
        <translation>Umk.</translation>
    </message>
</context>
<context>
    <name>GComboBox</name>
    <message>
        <source>Value must not be empty</source>
        <translation>Der Wert darf nicht leer sein</translation>
    </message>
</context>
<context>
    <name>GCoreApplication</name>
    <message>
        <source>Caught unhandled exception! Please report to </source>
        <extracomment>The support email address follows the text</extracomment>
        <translation>Unbehandelte Ausnahme! Bitte melden an </translation>
    </message>
</context>
<context>
    <name>GDirectoryEdit</name>
    <message>
        <source>Open file selector</source>
        <extracomment>Tooltip of the button beside a file or folder path</extracomment>
        <translation>Dateiauswahl öffnen</translation>
    </message>
</context>
<context>
    <name>GDoubleComboBox</name>
    <message>
        <source>Value must be an floating point number</source>
        <translation>Der Wert muss eine Gleitkommazahl sein</translation>
    </message>
</context>
<context>
    <name>GFileAssociationHandlerXdg</name>
    <message>
        <source>%1 failed: %2</source>
        <extracomment>%1 is the name of a system tool (e.g. xdg-mime), %2 its output or error message</extracomment>
        <translation>%1 ist fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>Not an icon image</source>
        <translation>Kein Symbolbild</translation>
    </message>
</context>
<context>
    <name>GFileDialog</name>
    <message>
        <source>All known types (%1)</source>
        <extracomment>File type filter of a file dialog; %1 is a list of patterns such as *.png *.jpg</extracomment>
        <translation>Alle bekannten Typen (%1)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
</context>
<context>
    <name>GFileNameEdit</name>
    <message>
        <source>Open file selector</source>
        <extracomment>Tooltip of the button beside a file or folder path</extracomment>
        <translation>Dateiauswahl öffnen</translation>
    </message>
</context>
<context>
    <name>GFrameworkSelector</name>
    <message>
        <source>Convert</source>
        <extracomment>Button: switches the project to the chosen data format</extracomment>
        <translation>Umwandeln</translation>
    </message>
    <message>
        <source>Create your own data format...</source>
        <translation>Eigenes Datenformat anlegen...</translation>
    </message>
    <message>
        <source>popular</source>
        <extracomment>Heading of a group in the list of data formats (frameworks)</extracomment>
        <translation>beliebt</translation>
    </message>
    <message>
        <source>generic</source>
        <extracomment>Heading of a group in the list of data formats: formats not made for one framework</extracomment>
        <translation>allgemein</translation>
    </message>
    <message>
        <source>all</source>
        <extracomment>Heading of a group in the list of data formats: every format</extracomment>
        <translation>alle</translation>
    </message>
    <message>
        <source>Convert to framework</source>
        <translation>Für Framework umwandeln</translation>
    </message>
    <message>
        <source>&lt;b&gt;Convert to framework:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Für Framework umwandeln:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Search</source>
        <extracomment>Placeholder text of the field that filters the list of data formats</extracomment>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Update project settings to recommended values</source>
        <translation>Projekteinstellungen auf empfohlene Werte setzen</translation>
    </message>
</context>
<context>
    <name>GHelpBox</name>
    <message>
        <source>Ignore in project</source>
        <extracomment>Button: hide this hint in this project only</extracomment>
        <translation>Im Projekt ignorieren</translation>
    </message>
    <message>
        <source>Ignore always</source>
        <extracomment>Button: hide this hint in every project</extracomment>
        <translation>Immer ignorieren</translation>
    </message>
    <message>
        <source>Remind me later</source>
        <extracomment>Button: hide this hint now, show it again later</extracomment>
        <translation>Später erinnern</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <extracomment>Button: never show this hint again</extracomment>
        <translation>Nicht mehr anzeigen</translation>
    </message>
</context>
<context>
    <name>GHexLineEdit</name>
    <message>
        <source>Not a valid hexadecimal value. Allowed characters are 0-9 a-f.</source>
        <translation>Kein gültiger Hexadezimalwert. Erlaubte Zeichen sind 0-9 a-f.</translation>
    </message>
    <message>
        <source>The value must consist of %1 hex characters (currently: %2)</source>
        <extracomment>%1 is the number of hexadecimal digits required, %2 the number entered</extracomment>
        <translation>Der Wert muss aus %1 Hexadezimalzeichen bestehen (derzeit: %2)</translation>
    </message>
    <message>
        <source>Minimum length: %1 hex characters (currently: %2)</source>
        <extracomment>%1 is the least number of hexadecimal digits allowed, %2 the number entered</extracomment>
        <translation>Mindestlänge: %1 Hexadezimalzeichen (derzeit: %2)</translation>
    </message>
    <message>
        <source>Maximum length: %1 hex characters (currently: %2)</source>
        <extracomment>%1 is the largest number of hexadecimal digits allowed, %2 the number entered</extracomment>
        <translation>Höchstlänge: %1 Hexadezimalzeichen (derzeit: %2)</translation>
    </message>
</context>
<context>
    <name>GIntComboBox</name>
    <message>
        <source>Value must be an integer number</source>
        <translation>Der Wert muss eine ganze Zahl sein</translation>
    </message>
</context>
<context>
    <name>GListDialog</name>
    <message>
        <source>Dialog</source>
        <extracomment>Default window title, normally replaced by a more specific one</extracomment>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Something happened:</source>
        <translation>Folgendes ist passiert:</translation>
    </message>
</context>
<context>
    <name>GLogServer</name>
    <message>
        <source>Cannot write the log file %1: %2</source>
        <extracomment>%1 is the file named by the environment variable QRV_LOG_FILE, %2 the reason (the system&apos;s error message, or e.g. &quot;Is a folder&quot;)</extracomment>
        <translation>Die Protokolldatei %1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>GMainWindow</name>
    <message>
        <source>&amp;Save project</source>
        <translation>Projekt &amp;speichern</translation>
    </message>
    <message>
        <source>Save the project to disk</source>
        <translation>Das Projekt auf die Festplatte speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Save the project under a new name</source>
        <translation>Das Projekt unter einem neuen Namen speichern</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Menu command: closes the project</extracomment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close project</source>
        <translation>Projekt schließen</translation>
    </message>
    <message>
        <source>The document has been modified.</source>
        <translation>Das Dokument wurde geändert.</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>Möchten Sie Ihre Änderungen speichern?</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Projekt speichern</translation>
    </message>
    <message>
        <source>Open recent</source>
        <translation>Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>untitled document</source>
        <translation>unbenanntes Dokument</translation>
    </message>
    <message>
        <source>untitled document %1</source>
        <extracomment>%1 is a number that tells untitled windows apart (2, 3, ...)</extracomment>
        <translation>unbenanntes Dokument %1</translation>
    </message>
    <message>
        <source>%1 was changed on disk and has been reloaded.</source>
        <translation>%1 wurde auf der Festplatte geändert und neu geladen.</translation>
    </message>
    <message>
        <source>%1 is no longer on disk. Saving writes it again.</source>
        <translation>%1 ist nicht mehr auf der Festplatte. Beim Speichern wird die Datei neu geschrieben.</translation>
    </message>
    <message>
        <source>%1 has been changed on disk.</source>
        <translation>%1 wurde auf der Festplatte geändert.</translation>
    </message>
    <message>
        <source>This window has unsaved changes. Reload the file and discard them?</source>
        <translation>Dieses Fenster hat ungespeicherte Änderungen. Die Datei neu laden und die Änderungen verwerfen?</translation>
    </message>
    <message>
        <source>Reload</source>
        <extracomment>Button: reads the file from disk again and drops the changes made in the window</extracomment>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>Keep my changes</source>
        <translation>Meine Änderungen behalten</translation>
    </message>
    <message>
        <source>%1 has been changed on disk. Saving will ask before overwriting it.</source>
        <translation>%1 wurde auf der Festplatte geändert. Vor dem Überschreiben wird beim Speichern nachgefragt.</translation>
    </message>
    <message>
        <source>%1 has been changed on disk since this window last read or saved it.</source>
        <translation>%1 wurde auf der Festplatte geändert, seit dieses Fenster sie zuletzt gelesen oder gespeichert hat.</translation>
    </message>
    <message>
        <source>Overwrite it with the settings of this window, or reload it and discard the changes made here?</source>
        <translation>Mit den Einstellungen dieses Fensters überschreiben, oder neu laden und die hier gemachten Änderungen verwerfen?</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <extracomment>Button: saves the window&apos;s settings over the file changed on disk</extracomment>
        <translation>Überschreiben</translation>
    </message>
</context>
<context>
    <name>GProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>GProject</name>
    <message>
        <source>preset collection of type &apos;%1&apos; does not exist</source>
        <translation>Vorgabensammlung vom Typ &apos;%1&apos; existiert nicht</translation>
    </message>
</context>
<context>
    <name>GPvrTexture</name>
    <message>
        <source>Couldn&apos;t load texture: %1</source>
        <translation>Textur konnte nicht geladen werden: %1</translation>
    </message>
    <message>
        <source>Failed to decode texture.</source>
        <translation>Textur konnte nicht dekodiert werden.</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>Nicht genügend Arbeitsspeicher.</translation>
    </message>
</context>
<context>
    <name>GRecentFileWidget</name>
    <message>
        <source>&lt;h3 %1&gt;Open recent project:&lt;/h3&gt;</source>
        <extracomment>%1 is a style attribute of the heading; keep it where it is</extracomment>
        <translation>&lt;h3 %1&gt;Zuletzt geöffnetes Projekt öffnen:&lt;/h3&gt;</translation>
    </message>
</context>
<context>
    <name>GSimpleFilePathEdit</name>
    <message>
        <source>Open file selector</source>
        <extracomment>Tooltip of the button beside a file or folder path</extracomment>
        <translation>Dateiauswahl öffnen</translation>
    </message>
</context>
<context>
    <name>GSizeWidget</name>
    <message>
        <source>Size must be a positive integer value</source>
        <translation>Die Größe muss eine positive ganze Zahl sein</translation>
    </message>
</context>
<context>
    <name>GUIntComboBox</name>
    <message>
        <source>Value must be a positive integer number</source>
        <translation>Der Wert muss eine positive ganze Zahl sein</translation>
    </message>
</context>
<context>
    <name>GValidateButtonIgnoreFile</name>
    <message>
        <source>Ignore in file</source>
        <extracomment>Button: do not show this warning again for this project file</extracomment>
        <translation>In dieser Datei ignorieren</translation>
    </message>
</context>
<context>
    <name>GValidateButtonIgnoreGlobal</name>
    <message>
        <source>Ignore always</source>
        <extracomment>Button: never show this warning again, in any project</extracomment>
        <translation>Immer ignorieren</translation>
    </message>
</context>
<context>
    <name>GpuTexture</name>
    <message>
        <source>Encoding %1 textures is not supported.</source>
        <translation>Das Kodieren von %1-Texturen wird nicht unterstützt.</translation>
    </message>
    <message>
        <source>Decoding %1 textures is not supported.</source>
        <translation>Das Dekodieren von %1-Texturen wird nicht unterstützt.</translation>
    </message>
    <message>
        <source>Failed to decode ASTC texture: %1</source>
        <translation>ASTC-Textur konnte nicht dekodiert werden: %1</translation>
    </message>
    <message>
        <source>Invalid Basis Universal data</source>
        <translation>Ungültige Basis-Universal-Daten</translation>
    </message>
    <message>
        <source>The Basis Universal data holds a %1 x %2 image, not %3 x %4</source>
        <translation>Die Basis-Universal-Daten enthalten ein Bild von %1 x %2, nicht von %3 x %4</translation>
    </message>
    <message>
        <source>%1: Failed to inflate Zstandard supercompressed data</source>
        <translation>%1: Zstandard-superkomprimierte Daten konnten nicht entpackt werden</translation>
    </message>
    <message>
        <source>%1: Unsupported KTX pixel format</source>
        <translation>%1: Nicht unterstütztes KTX-Pixelformat</translation>
    </message>
    <message>
        <source>%1: Decoding %2 textures is not supported.</source>
        <translation>%1: Das Dekodieren von %2-Texturen wird nicht unterstützt.</translation>
    </message>
    <message>
        <source>%1: Illegal texture size %2 x %3</source>
        <translation>%1: Ungültige Texturgröße %2 x %3</translation>
    </message>
    <message>
        <source>%1: Illegal texture header</source>
        <translation>%1: Ungültiger Texturkopf</translation>
    </message>
    <message>
        <source>%1: Illegal texture file size</source>
        <translation>%1: Ungültige Texturdateigröße</translation>
    </message>
    <message>
        <source>%1: Illegal texture data size</source>
        <translation>%1: Ungültige Texturdatengröße</translation>
    </message>
    <message>
        <source>%1: Illegal texture metadata size</source>
        <translation>%1: Ungültige Größe der Texturmetadaten</translation>
    </message>
    <message>
        <source>%1: Illegal texture metadata</source>
        <translation>%1: Ungültige Texturmetadaten</translation>
    </message>
    <message>
        <source>%1: Illegal key/value data</source>
        <translation>%1: Ungültige Schlüssel-/Wert-Daten</translation>
    </message>
    <message>
        <source>%1: Illegal data format descriptor</source>
        <translation>%1: Ungültiger Datenformat-Deskriptor</translation>
    </message>
    <message>
        <source>%1: Illegal supercompression data</source>
        <translation>%1: Ungültige Superkompressionsdaten</translation>
    </message>
    <message>
        <source>%1: Illegal level index</source>
        <translation>%1: Ungültiger Ebenenindex</translation>
    </message>
    <message>
        <source>%1: Illegal ccz data length</source>
        <translation>%1: Ungültige ccz-Datenlänge</translation>
    </message>
    <message>
        <source>%1: Illegal zipped KTX data</source>
        <translation>%1: Ungültige gezippte KTX-Daten</translation>
    </message>
    <message>
        <source>Unknown pixel format 0x%1</source>
        <translation>Unbekanntes Pixelformat 0x%1</translation>
    </message>
    <message>
        <source>%1: Unsupported DDS pixel format</source>
        <translation>%1: Nicht unterstütztes DDS-Pixelformat</translation>
    </message>
</context>
<context>
    <name>GzipData</name>
    <message>
        <source>%1: Failed to decompress gzip stream</source>
        <translation>%1: gzip-Datenstrom konnte nicht entpackt werden</translation>
    </message>
</context>
<context>
    <name>ImageExporter</name>
    <message>
        <source>Writing sprite sheet to %1</source>
        <translation>Sprite-Sheet wird nach %1 geschrieben</translation>
    </message>
    <message>
        <source>Resulting image is empty.</source>
        <translation>Das erzeugte Bild ist leer.</translation>
    </message>
    <message>
        <source>Output format not supported by PVR exporter</source>
        <translation>Ausgabeformat wird vom PVR-Exporter nicht unterstützt</translation>
    </message>
    <message>
        <source>Pixel format not supported for selected texture format</source>
        <translation>Pixelformat wird für das gewählte Texturformat nicht unterstützt</translation>
    </message>
    <message>
        <source>PVRTC requires power-of-two textures. Please set size constraint POT.</source>
        <extracomment>POT (power of two) is a value of the size constraints setting</extracomment>
        <translation>PVRTC benötigt Texturen mit Zweierpotenz-Größen. Bitte die Größenbeschränkung POT wählen.</translation>
    </message>
    <message>
        <source>Rectangular PVRTC files might not be read on all platforms. Use &apos;force squared&apos; to fix this.</source>
        <extracomment>&apos;force squared&apos; is the name of a layout setting (square textures)</extracomment>
        <translation>Rechteckige PVRTC-Dateien werden eventuell nicht auf allen Plattformen gelesen. Mit &apos;force squared&apos; lässt sich das beheben.</translation>
    </message>
    <message>
        <source>PVRTC compression with high quality might take some time...</source>
        <translation>PVRTC-Kompression mit hoher Qualität kann eine Weile dauern...</translation>
    </message>
    <message>
        <source>ASTC quality level out of range (0...%1).</source>
        <translation>ASTC-Qualitätsstufe außerhalb des Bereichs (0...%1).</translation>
    </message>
    <message>
        <source>BASISU quality level out of range (0...%1).</source>
        <translation>BASISU-Qualitätsstufe außerhalb des Bereichs (0...%1).</translation>
    </message>
    <message>
        <source>ETC1 quality level out of range (0...100).</source>
        <translation>ETC1-Qualitätsstufe außerhalb des Bereichs (0...100).</translation>
    </message>
    <message>
        <source>ETC2 quality level out of range (0...100).</source>
        <translation>ETC2-Qualitätsstufe außerhalb des Bereichs (0...100).</translation>
    </message>
    <message>
        <source>This texture format can not be used with png/jpg/bmp/tiff.</source>
        <translation>Dieses Texturformat kann nicht mit png/jpg/bmp/tiff verwendet werden.</translation>
    </message>
    <message>
        <source>Failed to reduce the sprite sheet %1 to 256 colours.</source>
        <translation>Das Sprite-Sheet %1 konnte nicht auf 256 Farben reduziert werden.</translation>
    </message>
    <message>
        <source>Writing pngs with pngOptLevel &gt; 3 might take some time...</source>
        <extracomment>pngOptLevel is the name of the PNG optimisation level setting; keep it</extracomment>
        <translation>Das Schreiben von PNGs mit pngOptLevel &gt; 3 kann eine Weile dauern...</translation>
    </message>
    <message>
        <source>ImageExporterUniversal can&apos;t write that format.</source>
        <translation>ImageExporterUniversal kann dieses Format nicht schreiben.</translation>
    </message>
</context>
<context>
    <name>ImageLoader</name>
    <message>
        <source>%1: Unknown file type</source>
        <translation>%1: Unbekannter Dateityp</translation>
    </message>
    <message>
        <source>%1: Can&apos;t read this file type</source>
        <translation>%1: Dieser Dateityp kann nicht gelesen werden</translation>
    </message>
</context>
<context>
    <name>KtxReader</name>
    <message>
        <source>%1: Unknown file format</source>
        <translation>%1: Unbekanntes Dateiformat</translation>
    </message>
    <message>
        <source>%1: Failed to load file</source>
        <translation>%1: Datei konnte nicht geladen werden</translation>
    </message>
</context>
<context>
    <name>PKMLoaderPlugin</name>
    <message>
        <source>%1: Unsupported pkm file format.</source>
        <translation>%1: Nicht unterstütztes PKM-Dateiformat.</translation>
    </message>
    <message>
        <source>Failed to load image: %1 (Not a PKM file)</source>
        <translation>Bild konnte nicht geladen werden: %1 (keine PKM-Datei)</translation>
    </message>
    <message>
        <source>%1: Invalid PKM data</source>
        <translation>%1: Ungültige PKM-Daten</translation>
    </message>
    <message>
        <source>%1: Failed to read file</source>
        <translation>%1: Datei konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>%1: Invalid pkm header size</source>
        <translation>%1: Ungültige Größe des PKM-Kopfes</translation>
    </message>
</context>
<context>
    <name>PSDLoaderPlugin</name>
    <message>
        <source>Failed to load image: %1</source>
        <translation>Bild konnte nicht geladen werden: %1</translation>
    </message>
    <message>
        <source>Out of memory while loading psd file: %1</source>
        <translation>Nicht genügend Arbeitsspeicher beim Laden der PSD-Datei: %1</translation>
    </message>
    <message>
        <source>Failed to open psd file: %1</source>
        <translation>PSD-Datei konnte nicht geöffnet werden: %1</translation>
    </message>
</context>
<context>
    <name>PropertyByteArray</name>
    <message>
        <source>byte delta is corrupt: it does not decompress</source>
        <translation>Byte-Differenz ist beschädigt: sie lässt sich nicht entpacken</translation>
    </message>
</context>
<context>
    <name>PropertyDescription</name>
    <message>
        <source>property &apos;%1&apos; already exists in preset &apos;%2&apos;</source>
        <translation>Eigenschaft &apos;%1&apos; existiert bereits in Vorgabe &apos;%2&apos;</translation>
    </message>
    <message>
        <source>property &apos;%1&apos; does not exist in preset &apos;%2&apos;</source>
        <translation>Eigenschaft &apos;%1&apos; existiert nicht in Vorgabe &apos;%2&apos;</translation>
    </message>
</context>
<context>
    <name>PropertyEdit</name>
    <message>
        <source>multiple values</source>
        <extracomment>Shown in a field when the selected items hold different values</extracomment>
        <translation>mehrere Werte</translation>
    </message>
    <message>
        <source>&apos;%1&apos; change</source>
        <extracomment>Undo menu entry; %1 is the name of the changed setting</extracomment>
        <translation>„%1“ geändert</translation>
    </message>
</context>
<context>
    <name>PropertyFilenameEdit</name>
    <message>
        <source>Select %1</source>
        <extracomment>File dialog title; %1 is the name of a setting, e.g. &quot;Texture file&quot;</extracomment>
        <translation>%1 auswählen</translation>
    </message>
</context>
<context>
    <name>PropertyPresetCollection</name>
    <message>
        <source>cannot add unnamed property preset to collection &apos;%1&apos;</source>
        <translation>Unbenannte Vorgabe kann nicht zur Sammlung &apos;%1&apos; hinzugefügt werden</translation>
    </message>
    <message>
        <source>property preset &apos;%1&apos; already exists in &apos;%2&apos;</source>
        <extracomment>%1 is the name of a preset, %2 the internal name of its type</extracomment>
        <translation>Vorgabe &apos;%1&apos; existiert bereits in &apos;%2&apos;</translation>
    </message>
    <message>
        <source>property preset &apos;%1&apos; not found in &apos;%2&apos;</source>
        <extracomment>%1 is the name of a preset, %2 the internal name of its type</extracomment>
        <translation>Vorgabe &apos;%1&apos; nicht gefunden in &apos;%2&apos;</translation>
    </message>
</context>
<context>
    <name>PropertyReference</name>
    <message>
        <source>reference property may not be set to NULL</source>
        <translation>Referenzeigenschaft darf nicht auf NULL gesetzt werden</translation>
    </message>
    <message>
        <source>cannot assign type &apos;%1&apos; to reference property of type &apos;%2&apos;</source>
        <extracomment>%1 and %2 are internal names of preset types</extracomment>
        <translation>Typ &apos;%1&apos; kann keiner Referenzeigenschaft vom Typ &apos;%2&apos; zugewiesen werden</translation>
    </message>
</context>
<context>
    <name>PropertyReferenceEdit</name>
    <message>
        <source>(custom settings)</source>
        <extracomment>Last entry in a list of presets: the settings match no preset</extracomment>
        <translation>(eigene Einstellungen)</translation>
    </message>
    <message>
        <source>customize preset</source>
        <extracomment>Undo menu entry</extracomment>
        <translation>Vorgabe anpassen</translation>
    </message>
</context>
<context>
    <name>PublishTransaction</name>
    <message>
        <source>Another publish of these outputs is under way (%1 is locked)</source>
        <extracomment>%1 is the path of the lock file of the output folder</extracomment>
        <translation>Diese Ausgaben werden gerade schon veröffentlicht (%1 ist gesperrt)</translation>
    </message>
    <message>
        <source>The output folder %1 cannot be written: %2</source>
        <extracomment>%1 is a folder path, %2 the system&apos;s error message</extracomment>
        <translation>Der Ausgabeordner %1 kann nicht beschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot keep the publish&apos;s journal in %1: another file has that name</source>
        <extracomment>%1 is the path where the publish keeps its journal, which another file has</extracomment>
        <translation>Das Journal der Veröffentlichung kann nicht in %1 geführt werden: Eine andere Datei trägt diesen Namen</translation>
    </message>
</context>
<context>
    <name>PvrTexLibReader</name>
    <message>
        <source>%1: File not found</source>
        <translation>%1: Datei nicht gefunden</translation>
    </message>
    <message>
        <source>The content-protection key must be exactly 32 hexadecimal digits.</source>
        <translation>Der Inhaltsschutz-Schlüssel muss aus genau 32 Hexadezimalziffern bestehen.</translation>
    </message>
    <message>
        <source>Failed to load image: %1 (Illegal file header)</source>
        <translation>Bild konnte nicht geladen werden: %1 (ungültiger Dateikopf)</translation>
    </message>
    <message>
        <source>%1: Image is encrypted, key required</source>
        <translation>%1: Das Bild ist verschlüsselt, ein Schlüssel wird benötigt</translation>
    </message>
    <message>
        <source>%1: Unknown compression</source>
        <translation>%1: Unbekannte Kompression</translation>
    </message>
    <message>
        <source>%1: Unsupported ccz version %2</source>
        <translation>%1: Nicht unterstützte ccz-Version %2</translation>
    </message>
    <message>
        <source>%1: Invalid encryption key</source>
        <translation>%1: Ungültiger Verschlüsselungsschlüssel</translation>
    </message>
    <message>
        <source>%1: Failed to decompress ccz data</source>
        <translation>%1: ccz-Daten konnten nicht entpackt werden</translation>
    </message>
    <message>
        <source>%1: Failed to load image</source>
        <translation>%1: Bild konnte nicht geladen werden</translation>
    </message>
    <message>
        <source>%1: Unknown file format</source>
        <translation>%1: Unbekanntes Dateiformat</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>Failed to write file %1</source>
        <translation>Datei %1 konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Scaled sprite exceeds maximum texture size</source>
        <translation>Skaliertes Sprite überschreitet die maximale Texturgröße</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>preset collection of type &apos;%1&apos; already exists</source>
        <translation>Vorgabensammlung vom Typ &apos;%1&apos; existiert bereits</translation>
    </message>
    <message>
        <source>&lt;key&gt; missing</source>
        <translation>&lt;key&gt; fehlt</translation>
    </message>
    <message>
        <source>Invalid pixel format for quant_linear</source>
        <translation>Ungültiges Pixelformat für quant_linear</translation>
    </message>
    <message>
        <source>&lt;key&gt; missing in &lt;dict&gt;</source>
        <translation>&lt;key&gt; fehlt in &lt;dict&gt;</translation>
    </message>
    <message>
        <source>&lt;date&gt; not yet supported</source>
        <translation>&lt;date&gt; wird noch nicht unterstützt</translation>
    </message>
    <message>
        <source>Unknown element type &lt;%1&gt;</source>
        <translation>Unbekannter Elementtyp &lt;%1&gt;</translation>
    </message>
    <message>
        <source>No &lt;plist&gt; element found at the top-level of the XML file!</source>
        <translation>Kein &lt;plist&gt;-Element auf der obersten Ebene der XML-Datei gefunden!</translation>
    </message>
    <message>
        <source>Unknown format for export : %1 (%2)</source>
        <translation>Unbekanntes Exportformat: %1 (%2)</translation>
    </message>
    <message>
        <source>cannot add property to list (expected item tag &apos;%1&apos;): wrong type</source>
        <translation>Eigenschaft kann nicht zur Liste hinzugefügt werden (erwartetes Element &apos;%1&apos;): falscher Typ</translation>
    </message>
    <message>
        <source>element at index %1 in list (expected item tag &apos;%2&apos;) has wrong type</source>
        <extracomment>%1 is a position in the list (from 0), %2 an XML element name</extracomment>
        <translation>Element an Index %1 der Liste (erwartetes Element &apos;%2&apos;) hat den falschen Typ</translation>
    </message>
    <message>
        <source>property &apos;%1&apos; already exists in struct &apos;%2&apos;</source>
        <translation>Eigenschaft &apos;%1&apos; existiert bereits in Struktur &apos;%2&apos;</translation>
    </message>
    <message>
        <source>requested undefined property &apos;%1&apos;</source>
        <translation>Undefinierte Eigenschaft &apos;%1&apos; angefordert</translation>
    </message>
    <message>
        <source>requested property &apos;%1&apos; has wrong type</source>
        <translation>Angeforderte Eigenschaft &apos;%1&apos; hat den falschen Typ</translation>
    </message>
    <message>
        <source>No &lt;data&gt; element found at the top-level of the file (%1)!</source>
        <extracomment>%1 is the name of the XML element found instead; keep &lt;data&gt; as it is</extracomment>
        <translation>Kein &lt;data&gt;-Element auf der obersten Ebene der Datei (%1) gefunden!</translation>
    </message>
    <message>
        <source>Trying to parse a node of type %1 as %2 (line %3)</source>
        <extracomment>%1 is the XML element found, %2 the one expected, %3 a line number in the file</extracomment>
        <translation>Knoten vom Typ %1 kann nicht als %2 gelesen werden (Zeile %3)</translation>
    </message>
    <message>
        <source>invalid content in &lt;point_f&gt;</source>
        <translation>ungültiger Inhalt in &lt;point_f&gt;</translation>
    </message>
    <message>
        <source>invalid content in &lt;rect&gt;</source>
        <translation>ungültiger Inhalt in &lt;rect&gt;</translation>
    </message>
    <message>
        <source>&lt;key&gt; missing in &lt;QSize&gt;</source>
        <translation>&lt;key&gt; fehlt in &lt;QSize&gt;</translation>
    </message>
    <message>
        <source>Trying to parse node of enum type %1 as %2 (line %3)</source>
        <extracomment>%1 is the enumeration type named in the file, %2 the one expected, %3 a line number in the file</extracomment>
        <translation>Knoten vom Aufzählungstyp %1 kann nicht als %2 gelesen werden (Zeile %3)</translation>
    </message>
    <message>
        <source>Trying to parse a node of type %1 as %2</source>
        <extracomment>%1 is the XML element found, %2 the name of the data type expected</extracomment>
        <translation>Knoten vom Typ %1 kann nicht als %2 gelesen werden</translation>
    </message>
    <message>
        <source>&lt;key&gt; missing in &lt;struct&gt;</source>
        <translation>&lt;key&gt; fehlt in &lt;struct&gt;</translation>
    </message>
    <message>
        <source>property editor: type conflict in multi-selection&apos;</source>
        <translation>Eigenschaftseditor: Typkonflikt in der Mehrfachauswahl&apos;</translation>
    </message>
</context>
<context>
    <name>QtFallbackLoaderPlugin</name>
    <message>
        <source>Failed to open file: %1</source>
        <translation>Datei konnte nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>%1: Broken PNG file: chunk %2 runs past the end of the file</source>
        <extracomment>%2 is the four-letter name of a PNG chunk, such as IDAT</extracomment>
        <translation>%1: Beschädigte PNG-Datei: Chunk %2 reicht über das Dateiende hinaus</translation>
    </message>
    <message>
        <source>Failed to load image: %1</source>
        <translation>Bild konnte nicht geladen werden: %1</translation>
    </message>
</context>
<context>
    <name>TGALoaderPlugin</name>
    <message>
        <source>%1: Failed to decode TGA data</source>
        <translation>%1: TGA-Daten konnten nicht dekodiert werden</translation>
    </message>
    <message>
        <source>%1: Illegal image size %2 x %3</source>
        <translation>%1: Ungültige Bildgröße %2 x %3</translation>
    </message>
    <message>
        <source>%1: Illegal colour map (the file ends inside it)</source>
        <translation>%1: Ungültige Farbpalette (die Datei endet mitten darin)</translation>
    </message>
    <message>
        <source>%1: Illegal image data (the file ends before the image does)</source>
        <translation>%1: Ungültige Bilddaten (die Datei endet vor dem Bild)</translation>
    </message>
    <message>
        <source>Out of memory while loading tga file</source>
        <translation>Nicht genügend Arbeitsspeicher beim Laden der TGA-Datei</translation>
    </message>
    <message>
        <source>%1: Illegal colour-map index %2</source>
        <translation>%1: Ungültiger Farbpaletten-Index %2</translation>
    </message>
    <message>
        <source>%1: Illegal run-length packet (it runs past the end of the image)</source>
        <translation>%1: Ungültiges Lauflängenpaket (es reicht über das Bildende hinaus)</translation>
    </message>
    <message>
        <source>%1: Failed to open file for reading</source>
        <translation>%1: Datei konnte nicht zum Lesen geöffnet werden</translation>
    </message>
</context>
<context>
    <name>UpdateFeed</name>
    <message>
        <source>Update check failed</source>
        <translation>Suche nach Aktualisierungen fehlgeschlagen</translation>
    </message>
    <message>
        <source>Can&apos;t read app cast feed. (No XML)</source>
        <translation>Aktualisierungs-Feed nicht lesbar. (Kein XML)</translation>
    </message>
    <message>
        <source>Can&apos;t read app cast feed. (Not RSS)</source>
        <translation>Aktualisierungs-Feed nicht lesbar. (Kein RSS)</translation>
    </message>
    <message>
        <source>Can&apos;t read app cast feed. (No channel found)</source>
        <translation>Aktualisierungs-Feed nicht lesbar. (Kein Kanal gefunden)</translation>
    </message>
    <message>
        <source>No new updates available</source>
        <translation>Keine neuen Aktualisierungen verfügbar</translation>
    </message>
    <message>
        <source>There are no new updates available for %1</source>
        <extracomment>%1 is the application name</extracomment>
        <translation>Für %1 sind keine neuen Aktualisierungen verfügbar</translation>
    </message>
</context>
<context>
    <name>UpdaterDialog</name>
    <message>
        <source>A newer version of %1 is available!</source>
        <extracomment>%1 is the application name</extracomment>
        <translation>Eine neuere Version von %1 ist verfügbar!</translation>
    </message>
    <message>
        <source>%1 %2 is now available - you have %3. Would you like to download it now?</source>
        <extracomment>%1 is the application name, %2 the new version, %3 the installed version</extracomment>
        <translation>%1 %2 ist jetzt verfügbar – Sie haben %3. Möchten Sie sie jetzt herunterladen?</translation>
    </message>
    <message>
        <source>New version available</source>
        <translation>Neue Version verfügbar</translation>
    </message>
    <message>
        <source>Release Notes:</source>
        <translation>Versionshinweise:</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Diese Version überspringen</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>Später erinnern</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>Aktualisierung installieren</translation>
    </message>
</context>
<context>
    <name>WebpLoaderPlugin</name>
    <message>
        <source>Failed to decode webp data: %1</source>
        <translation>WebP-Daten konnten nicht dekodiert werden: %1</translation>
    </message>
    <message>
        <source>Failed to open file %1</source>
        <translation>Datei %1 konnte nicht geöffnet werden</translation>
    </message>
</context>
<context>
    <name>WorkerPool</name>
    <message>
        <source>Could not start a worker thread: %1</source>
        <translation>Ein Arbeits-Thread konnte nicht gestartet werden: %1</translation>
    </message>
</context>
<context>
    <name>XmlNestingCheck</name>
    <message>
        <source>The XML elements are nested more than %1 levels deep.</source>
        <extracomment>%1 is the greatest number of levels accepted</extracomment>
        <translation>Die XML-Elemente sind mehr als %1 Ebenen tief verschachtelt.</translation>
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
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom 1:1</source>
        <extracomment>Button: shows the sheet at its actual size</extracomment>
        <translation>Zoom 1:1</translation>
    </message>
    <message>
        <source>Zoom Fit</source>
        <extracomment>Button: zooms so the whole sheet fits the view</extracomment>
        <translation>Einpassen</translation>
    </message>
    <message>
        <source>Auto Zoom</source>
        <extracomment>Check box: keeps the whole sheet fitted into the view</extracomment>
        <translation>Auto-Zoom</translation>
    </message>
    <message>
        <source>Zoom</source>
        <extracomment>Heading in the tooltip that lists the zoom shortcuts</extracomment>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>in</source>
        <extracomment>Zoom shortcuts tooltip: what Ctrl + does (zoom in)</extracomment>
        <translation>vergrößern</translation>
    </message>
    <message>
        <source>out</source>
        <extracomment>Zoom shortcuts tooltip: what Ctrl - does (zoom out)</extracomment>
        <translation>verkleinern</translation>
    </message>
    <message>
        <source>fit</source>
        <extracomment>Zoom shortcuts tooltip: what Ctrl 0 does (fit the sheet into the view)</extracomment>
        <translation>einpassen</translation>
    </message>
    <message>
        <source>Wheel</source>
        <extracomment>The mouse wheel, in the key combination Alt+Wheel</extracomment>
        <translation>Mausrad</translation>
    </message>
    <message>
        <source>continuous</source>
        <extracomment>Zoom shortcuts tooltip: what Alt+Wheel does (zoom smoothly in and out)</extracomment>
        <translation>stufenlos</translation>
    </message>
    <message>
        <source>Pan</source>
        <extracomment>Heading in the tooltip: shortcuts that move (pan) the view</extracomment>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Space</source>
        <extracomment>The space bar key, in the combination Space + Drag</extracomment>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>Drag</source>
        <extracomment>Dragging with the mouse, in the combination Space + Drag</extracomment>
        <translation>Ziehen</translation>
    </message>
    <message>
        <source>pan view</source>
        <extracomment>Zoom shortcuts tooltip: what Space + Drag does</extracomment>
        <translation>Ansicht verschieben</translation>
    </message>
</context>
</TS>
