<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>About</name>
    <message>
        <source>About</source>
        <extracomment>Window title of the About box</extracomment>
        <translation>Over</translation>
    </message>
    <message>
        <source>Sprite sheet packer</source>
        <extracomment>Shown under the program&apos;s name in the About picture</extracomment>
        <translation>Sprite sheet-packer</translation>
    </message>
    <message>
        <source>Version</source>
        <extracomment>Shown in the About picture before the version number</extracomment>
        <translation>Versie</translation>
    </message>
</context>
<context>
    <name>AstcCpuSupport</name>
    <message>
        <source>The CPU of this computer does not support the AVX2 instruction set, which is required for reading and writing ASTC textures.</source>
        <translation>De processor van deze computer ondersteunt de AVX2-instructieset niet, die nodig is om ASTC-texturen te lezen en te schrijven.</translation>
    </message>
</context>
<context>
    <name>AstcFileReader</name>
    <message>
        <source>Unsupported ASTC block dimensions: %1x%2</source>
        <translation>Niet-ondersteunde ASTC-blokafmetingen: %1x%2</translation>
    </message>
    <message>
        <source>%1: Failed to open ASTC file</source>
        <translation>%1: kan ASTC-bestand niet openen</translation>
    </message>
    <message>
        <source>%1: File too small to be a valid ASTC file</source>
        <translation>%1: bestand is te klein voor een geldig ASTC-bestand</translation>
    </message>
    <message>
        <source>%1: Invalid ASTC magic number</source>
        <translation>%1: ongeldig magisch getal van ASTC</translation>
    </message>
</context>
<context>
    <name>AutoUpdater</name>
    <message>
        <source>Failed to start update</source>
        <translation>Kan de update niet starten</translation>
    </message>
    <message>
        <source>Failed to start:
%1</source>
        <extracomment>%1 is the path of the downloaded installer</extracomment>
        <translation>Starten mislukt:
%1</translation>
    </message>
</context>
<context>
    <name>BasisFileReader</name>
    <message>
        <source>%1: Failed to open file for reading</source>
        <translation>%1: kan bestand niet openen om te lezen</translation>
    </message>
    <message>
        <source>%1: Invalid .basis file header</source>
        <translation>%1: ongeldige header van .basis-bestand</translation>
    </message>
    <message>
        <source>%1: Failed to transcode image: %2</source>
        <translation>%1: kan afbeelding niet transcoderen: %2</translation>
    </message>
</context>
<context>
    <name>BasisUniversalTool</name>
    <message>
        <source>Failed to create a temporary folder for Basis Universal: %1</source>
        <translation>Kan geen tijdelijke map voor Basis Universal aanmaken: %1</translation>
    </message>
    <message>
        <source>Failed to write the Basis Universal input file in %1</source>
        <translation>Kan het invoerbestand voor Basis Universal niet schrijven in %1</translation>
    </message>
    <message>
        <source>Basis transcoding failed with error code %1</source>
        <translation>Basis-transcodering mislukt met foutcode %1</translation>
    </message>
    <message>
        <source>Basis transcoding failed: the tool unpacked no image</source>
        <translation>Basis-transcodering mislukt: het programma heeft geen afbeelding uitgepakt</translation>
    </message>
</context>
<context>
    <name>DesktopInteraction</name>
    <message>
        <source>Reveal in File Manager</source>
        <translation>Tonen in bestandsbeheer</translation>
    </message>
    <message>
        <source>Open address</source>
        <extracomment>Title of the message shown when no program opened a web address</extracomment>
        <translation>Adres openen</translation>
    </message>
    <message>
        <source>No program on this system opened the address.</source>
        <translation>Geen programma op dit systeem heeft het adres geopend.</translation>
    </message>
    <message>
        <source>Copy it into a web browser:</source>
        <translation>Kopieer het in een webbrowser:</translation>
    </message>
</context>
<context>
    <name>DomHelper</name>
    <message>
        <source>Can&apos;t read %1</source>
        <translation>Kan %1 niet lezen</translation>
    </message>
    <message>
        <source>Can&apos;t read %1: (%2,%3) %4 </source>
        <extracomment>%1 is a file path, %2 a line and %3 a column in it, %4 the XML parser&apos;s message</extracomment>
        <translation>Kan %1 niet lezen: (%2,%3) %4 </translation>
    </message>
    <message>
        <source>Missing value &lt;%1&gt; as subelement of %2</source>
        <extracomment>%1 is an XML element name, %2 the path of the element that lacks it</extracomment>
        <translation>Waarde &lt;%1&gt; ontbreekt als subelement van %2</translation>
    </message>
    <message>
        <source>Illegal value for %1: %2, expected bool (yes,no,true,false,0,1)</source>
        <extracomment>%1 is an XML element name, %2 the value found; keep the accepted values in brackets as they are</extracomment>
        <translation>Ongeldige waarde voor %1: %2, bool verwacht (yes,no,true,false,0,1)</translation>
    </message>
    <message>
        <source>Illegal value for %1: %2, expected int</source>
        <extracomment>%1 is an XML element name, %2 the value found; &quot;int&quot; is a whole number</extracomment>
        <translation>Ongeldige waarde voor %1: %2, int verwacht</translation>
    </message>
    <message>
        <source>Illegal value for %1: %2, expected float</source>
        <extracomment>%1 is an XML element name, %2 the value found; &quot;float&quot; is a decimal number</extracomment>
        <translation>Ongeldige waarde voor %1: %2, float verwacht</translation>
    </message>
    <message>
        <source>Content of &lt;%1&gt; may not be empty</source>
        <extracomment>%1 is an XML element name</extracomment>
        <translation>De inhoud van &lt;%1&gt; mag niet leeg zijn</translation>
    </message>
</context>
<context>
    <name>DownloadDialog</name>
    <message>
        <source>Downloading %1</source>
        <extracomment>Window title; %1 is the application name</extracomment>
        <translation>%1 wordt gedownload</translation>
    </message>
    <message>
        <source>Downloading</source>
        <extracomment>Label above the progress bar of a download</extracomment>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>Abort</source>
        <extracomment>Button: stops the download</extracomment>
        <translation>Afbreken</translation>
    </message>
    <message>
        <source>Downloading update</source>
        <translation>Update wordt gedownload</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Downloaden mislukt</translation>
    </message>
    <message>
        <source>Too many redirects.</source>
        <translation>Te veel omleidingen.</translation>
    </message>
    <message>
        <source>Failed to verify download</source>
        <translation>Kan de download niet verifiëren</translation>
    </message>
    <message>
        <source>The downloaded update could not be verified and was not saved. Please try again later. If this keeps happening, please contact our support: %1</source>
        <extracomment>%1 is the web address of the support page</extracomment>
        <translation>De gedownloade update kon niet worden geverifieerd en is niet opgeslagen. Probeer het later opnieuw. Blijft dit gebeuren, neem dan contact op met onze ondersteuning: %1</translation>
    </message>
    <message>
        <source>Failed to save update</source>
        <translation>Kan de update niet opslaan</translation>
    </message>
    <message>
        <source>Failed to write update to %1</source>
        <extracomment>%1 is a file path</extracomment>
        <translation>Kan de update niet naar %1 schrijven</translation>
    </message>
</context>
<context>
    <name>Ed25519</name>
    <message>
        <source>Failed to initialise the signature library.</source>
        <translation>Kan de handtekeningbibliotheek niet initialiseren.</translation>
    </message>
    <message>
        <source>Failed to create ED25529 seed.</source>
        <translation>Kan geen ED25529-seed maken.</translation>
    </message>
    <message>
        <source>Private key does not match the public key</source>
        <translation>De privésleutel past niet bij de publieke sleutel</translation>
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
        <translation>Door op &quot;Versturen&quot; te klikken gaat u ermee akkoord dat de hierboven ingevoerde gegevens, samen met de naam en versie van het programma en het besturingssysteem%1, via een versleutelde verbinding naar ons worden gestuurd en bewaard om uw vraag te beantwoorden, zoals ons &lt;a href=&apos;%2&apos;&gt;privacybeleid&lt;/a&gt; beschrijft. U kunt deze toestemming op elk moment voor de toekomst intrekken.</translation>
    </message>
    <message>
        <source>Send</source>
        <extracomment>Button: sends the message</extracomment>
        <translation>Versturen</translation>
    </message>
    <message>
        <source>What do you like, what can we do better?</source>
        <translation>Wat vindt u goed, wat kunnen we beter doen?</translation>
    </message>
    <message>
        <source>Quick Feedback</source>
        <translation>Snelle feedback</translation>
    </message>
    <message>
        <source>Topic:</source>
        <extracomment>Label of a one-line field: the subject of the message</extracomment>
        <translation>Onderwerp:</translation>
    </message>
    <message>
        <source>Your question:</source>
        <translation>Uw vraag:</translation>
    </message>
    <message>
        <source>Have you checked our &lt;a href=&apos;%1&apos;&gt;knowledge base&lt;/a&gt;?</source>
        <translation>Hebt u onze &lt;a href=&apos;%1&apos;&gt;kennisbank&lt;/a&gt; al bekeken?</translation>
    </message>
    <message>
        <source>Support Question</source>
        <translation>Supportvraag</translation>
    </message>
    <message>
        <source>What feature would you like to see added or improved?</source>
        <translation>Welke functie wilt u toegevoegd of verbeterd zien?</translation>
    </message>
    <message>
        <source>How important is this to you?</source>
        <translation>Hoe belangrijk is dit voor u?</translation>
    </message>
    <message>
        <source>Nice to have</source>
        <extracomment>An answer to &quot;How important is this to you?&quot; (a requested feature)</extracomment>
        <translation>Leuk om te hebben</translation>
    </message>
    <message>
        <source>Very important</source>
        <extracomment>An answer to &quot;How important is this to you?&quot; (a requested feature)</extracomment>
        <translation>Zeer belangrijk</translation>
    </message>
    <message>
        <source>Deal breaker</source>
        <extracomment>An answer to &quot;How important is this to you?&quot;: without the feature the product is of no use to the user</extracomment>
        <translation>Onmisbaar</translation>
    </message>
    <message>
        <source>Feature Request</source>
        <extracomment>Tab title in the feedback dialog (a noun)</extracomment>
        <translation>Functieverzoek</translation>
    </message>
    <message>
        <source>What did you expect to happen? What happened instead?</source>
        <translation>Wat verwachtte u? Wat gebeurde er in plaats daarvan?</translation>
    </message>
    <message>
        <source>What steps will reproduce this problem?</source>
        <translation>Met welke stappen is dit probleem na te bootsen?</translation>
    </message>
    <message>
        <source>This is a critical bug</source>
        <translation>Dit is een kritieke fout</translation>
    </message>
    <message>
        <source>Bug Report</source>
        <translation>Foutmelding</translation>
    </message>
    <message>
        <source>%1 crash reporter</source>
        <extracomment>Window title; %1 is the application name</extracomment>
        <translation>Crashmelder van %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sorry, %1 crashed!&lt;/b&gt;&lt;br&gt;&lt;br&gt;Please describe what you did just before the crash. (optional)</source>
        <extracomment>%1 is the application name</extracomment>
        <translation>&lt;b&gt;Sorry, %1 is gecrasht!&lt;/b&gt;&lt;br&gt;&lt;br&gt;Beschrijf wat u vlak voor de crash deed. (optioneel)</translation>
    </message>
    <message>
        <source>You are sending the following information:</source>
        <translation>U verstuurt de volgende informatie:</translation>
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
        <translation>Gecomprimeerd crashrapport (grootte %1 kB)

Bevat:
  - het signaal en het foutadres
  - de aanroepstapel van de gecrashte thread (bibliotheek en offset van elk frame)
  - de geladen bibliotheken
  - de programmaversie
Bevat geen projectgegevens of procesgeheugen!
</translation>
    </message>
    <message>
        <source>Your &amp;email:</source>
        <translation>Uw &amp;e-mail:</translation>
    </message>
    <message>
        <source>Optional: so we can tell you when it&apos;s fixed</source>
        <translation>Optioneel: zodat we u kunnen laten weten wanneer het is opgelost</translation>
    </message>
    <message>
        <source>Required: we answer by email</source>
        <translation>Verplicht: we antwoorden per e-mail</translation>
    </message>
    <message>
        <source>Optional: so we can ask follow-up questions</source>
        <translation>Optioneel: zodat we vervolgvragen kunnen stellen</translation>
    </message>
    <message>
        <source>Optional</source>
        <extracomment>Placeholder text of the email address field</extracomment>
        <translation>Optioneel</translation>
    </message>
    <message>
        <source>Please enter a valid email address:</source>
        <translation>Voer een geldig e-mailadres in:</translation>
    </message>
    <message>
        <source>Please enter a valid email address or leave the field empty:</source>
        <translation>Voer een geldig e-mailadres in of laat het veld leeg:</translation>
    </message>
    <message>
        <source>Sending feedback</source>
        <translation>Feedback versturen</translation>
    </message>
    <message>
        <source>Sending feedback...</source>
        <translation>Feedback wordt verstuurd...</translation>
    </message>
    <message>
        <source>The feedback service redirected to another address: %1</source>
        <extracomment>%1 is a web address</extracomment>
        <translation>De feedbackdienst stuurde door naar een ander adres: %1</translation>
    </message>
    <message>
        <source>Message sent</source>
        <translation>Bericht verstuurd</translation>
    </message>
    <message>
        <source>Thank you! Your message has been sent.</source>
        <translation>Bedankt! Uw bericht is verstuurd.</translation>
    </message>
    <message>
        <source>Thank you! Your message has been sent.

Replies will go to: %1</source>
        <extracomment>%1 is the email address the user entered</extracomment>
        <translation>Bedankt! Uw bericht is verstuurd.

Antwoorden gaan naar: %1</translation>
    </message>
    <message>
        <source>Sending message failed</source>
        <translation>Bericht versturen mislukt</translation>
    </message>
</context>
<context>
    <name>FileTools</name>
    <message>
        <source>Failed to write %1: %2</source>
        <extracomment>%1 is a file path, %2 the reason (e.g. &quot;Is a folder&quot; or the system&apos;s error message)</extracomment>
        <translation>Kan %1 niet schrijven: %2</translation>
    </message>
    <message>
        <source>Is a folder</source>
        <extracomment>Reason a file cannot be written: its path names a folder</extracomment>
        <translation>Is een map</translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <extracomment>Reason a folder cannot be created; %1 is the path of an existing folder on the way</extracomment>
        <translation>%1 kan niet worden geschreven</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder</source>
        <extracomment>Reason a folder cannot be created; %1 is a path on the way that is a file</extracomment>
        <translation>%1 is een bestand, geen map</translation>
    </message>
    <message>
        <source>Cannot create the folder %1: %2</source>
        <extracomment>%1 is a folder path, %2 the reason</extracomment>
        <translation>Kan map %1 niet maken: %2</translation>
    </message>
    <message>
        <source>Failed to load %1: %2</source>
        <extracomment>%1 is a file path, %2 the system&apos;s reason</extracomment>
        <translation>Kan %1 niet laden: %2</translation>
    </message>
    <message>
        <source>Failed to read %1: %2</source>
        <extracomment>%1 is a file path, %2 the system&apos;s reason</extracomment>
        <translation>Kan %1 niet lezen: %2</translation>
    </message>
    <message>
        <source>Waiting for a program to read %1</source>
        <extracomment>%1 is the path of a named pipe that the output is written into</extracomment>
        <translation>Wachten op een programma dat %1 leest</translation>
    </message>
    <message>
        <source>No program opened the pipe for reading</source>
        <extracomment>Reason a file cannot be written: it is a named pipe that no program opened to read</extracomment>
        <translation>Geen programma heeft de pipe geopend om te lezen</translation>
    </message>
    <message>
        <source>%1 is a link to %2, which does not exist</source>
        <extracomment>Reason a folder cannot be created; %1 is a symbolic link on the way, %2 the missing path it leads to</extracomment>
        <translation>%1 is een koppeling naar %2, dat niet bestaat</translation>
    </message>
</context>
<context>
    <name>GApplication</name>
    <message>
        <source>Please report to </source>
        <extracomment>The support email address follows the text</extracomment>
        <translation>Meld dit aan </translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Venster</translation>
    </message>
    <message>
        <source>&amp;New project</source>
        <translation>&amp;Nieuw project</translation>
    </message>
    <message>
        <source>Create a new project</source>
        <translation>Een nieuw project maken</translation>
    </message>
    <message>
        <source>&amp;Open project...</source>
        <translation>Project &amp;openen...</translation>
    </message>
    <message>
        <source>Open an existing project</source>
        <translation>Een bestaand project openen</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Voorkeuren...</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Voorkeuren</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>A&amp;fsluiten</translation>
    </message>
    <message>
        <source>Exit the application</source>
        <translation>Het programma afsluiten</translation>
    </message>
    <message>
        <source>&amp;About %1</source>
        <extracomment>Menu command; %1 is the application name</extracomment>
        <translation>&amp;Over %1</translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation>Het venster Over het programma tonen</translation>
    </message>
    <message>
        <source>Documentation...</source>
        <translation>Documentatie...</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Documentatie</translation>
    </message>
    <message>
        <source>Tutorials...</source>
        <translation>Handleidingen...</translation>
    </message>
    <message>
        <source>Tutorials</source>
        <translation>Handleidingen</translation>
    </message>
    <message>
        <source>License Agreements...</source>
        <translation>Licentieovereenkomsten...</translation>
    </message>
    <message>
        <source>License Agreements</source>
        <translation>Licentieovereenkomsten</translation>
    </message>
    <message>
        <source>Acknowledgements...</source>
        <translation>Dankbetuigingen...</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>Dankbetuigingen</translation>
    </message>
    <message>
        <source>Send feedback ...</source>
        <translation>Feedback sturen ...</translation>
    </message>
    <message>
        <source>Send feedback, feature requests, bug reports</source>
        <translation>Feedback, functieverzoeken en foutmeldingen sturen</translation>
    </message>
    <message>
        <source>Feedback</source>
        <extracomment>Short label of the toolbar button that opens the feedback dialog</extracomment>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>Check for updates ...</source>
        <translation>Controleren op updates ...</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Controleren op updates</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Bestand openen</translation>
    </message>
    <message>
        <source>Caught unhandled error:&lt;br/&gt;%1&lt;br/&gt;</source>
        <extracomment>%1 is the error message; a line asking to report it follows</extracomment>
        <translation>Onafgehandelde fout opgevangen:&lt;br/&gt;%1&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Caught unhandled exception:&lt;br/&gt;%1&lt;br/&gt;</source>
        <extracomment>%1 is the error message; a line asking to report it follows</extracomment>
        <translation>Onafgehandelde uitzondering opgevangen:&lt;br/&gt;%1&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Caught unhandled exception of unknown type. Please report to </source>
        <extracomment>The support email address follows the text</extracomment>
        <translation>Onafgehandelde uitzondering van onbekend type opgevangen. Meld dit aan </translation>
    </message>
    <message>
        <source>Critical Exception</source>
        <translation>Kritieke uitzondering</translation>
    </message>
    <message>
        <source>%1 cannot be opened here.</source>
        <translation>%1 kan hier niet worden geopend.</translation>
    </message>
    <message>
        <source>Only the file types that the dialog lists open in this window.</source>
        <translation>In dit venster openen alleen de bestandstypen die het dialoogvenster toont.</translation>
    </message>
</context>
<context>
    <name>GBitEditor</name>
    <message>
        <source>Bit&apos;s name</source>
        <extracomment>Column heading above the names of the single bits of a value</extracomment>
        <translation>Naam van de bit</translation>
    </message>
    <message>
        <source>All</source>
        <extracomment>Button: sets all bits of the value</extracomment>
        <translation>Alle</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>Button: clears all bits of the value</extracomment>
        <translation>Geen</translation>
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
        <translation>De waarde mag niet leeg zijn</translation>
    </message>
</context>
<context>
    <name>GCoreApplication</name>
    <message>
        <source>Caught unhandled exception! Please report to </source>
        <extracomment>The support email address follows the text</extracomment>
        <translation>Onafgehandelde uitzondering opgevangen! Meld dit aan </translation>
    </message>
</context>
<context>
    <name>GDirectoryEdit</name>
    <message>
        <source>Open file selector</source>
        <extracomment>Tooltip of the button beside a file or folder path</extracomment>
        <translation>Bestandskiezer openen</translation>
    </message>
</context>
<context>
    <name>GDoubleComboBox</name>
    <message>
        <source>Value must be an floating point number</source>
        <translation>De waarde moet een kommagetal zijn</translation>
    </message>
</context>
<context>
    <name>GFileAssociationHandlerXdg</name>
    <message>
        <source>%1 failed: %2</source>
        <extracomment>%1 is the name of a system tool (e.g. xdg-mime), %2 its output or error message</extracomment>
        <translation>%1 mislukt: %2</translation>
    </message>
    <message>
        <source>Not an icon image</source>
        <translation>Geen pictogramafbeelding</translation>
    </message>
</context>
<context>
    <name>GFileDialog</name>
    <message>
        <source>All known types (%1)</source>
        <extracomment>File type filter of a file dialog; %1 is a list of patterns such as *.png *.jpg</extracomment>
        <translation>Alle bekende typen (%1)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Alle bestanden (*.*)</translation>
    </message>
</context>
<context>
    <name>GFileNameEdit</name>
    <message>
        <source>Open file selector</source>
        <extracomment>Tooltip of the button beside a file or folder path</extracomment>
        <translation>Bestandskiezer openen</translation>
    </message>
</context>
<context>
    <name>GFrameworkSelector</name>
    <message>
        <source>Convert</source>
        <extracomment>Button: switches the project to the chosen data format</extracomment>
        <translation>Omzetten</translation>
    </message>
    <message>
        <source>Create your own data format...</source>
        <translation>Eigen gegevensformaat maken...</translation>
    </message>
    <message>
        <source>popular</source>
        <extracomment>Heading of a group in the list of data formats (frameworks)</extracomment>
        <translation>populair</translation>
    </message>
    <message>
        <source>generic</source>
        <extracomment>Heading of a group in the list of data formats: formats not made for one framework</extracomment>
        <translation>algemeen</translation>
    </message>
    <message>
        <source>all</source>
        <extracomment>Heading of a group in the list of data formats: every format</extracomment>
        <translation>alle</translation>
    </message>
    <message>
        <source>Convert to framework</source>
        <translation>Omzetten naar framework</translation>
    </message>
    <message>
        <source>&lt;b&gt;Convert to framework:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Omzetten naar framework:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Search</source>
        <extracomment>Placeholder text of the field that filters the list of data formats</extracomment>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Update project settings to recommended values</source>
        <translation>Projectinstellingen bijwerken naar aanbevolen waarden</translation>
    </message>
</context>
<context>
    <name>GHelpBox</name>
    <message>
        <source>Ignore in project</source>
        <extracomment>Button: hide this hint in this project only</extracomment>
        <translation>Negeren in project</translation>
    </message>
    <message>
        <source>Ignore always</source>
        <extracomment>Button: hide this hint in every project</extracomment>
        <translation>Altijd negeren</translation>
    </message>
    <message>
        <source>Remind me later</source>
        <extracomment>Button: hide this hint now, show it again later</extracomment>
        <translation>Later herinneren</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <extracomment>Button: never show this hint again</extracomment>
        <translation>Niet meer tonen</translation>
    </message>
</context>
<context>
    <name>GHexLineEdit</name>
    <message>
        <source>Not a valid hexadecimal value. Allowed characters are 0-9 a-f.</source>
        <translation>Geen geldige hexadecimale waarde. Toegestane tekens zijn 0-9 a-f.</translation>
    </message>
    <message>
        <source>The value must consist of %1 hex characters (currently: %2)</source>
        <extracomment>%1 is the number of hexadecimal digits required, %2 the number entered</extracomment>
        <translation>De waarde moet uit %1 hexadecimale tekens bestaan (nu: %2)</translation>
    </message>
    <message>
        <source>Minimum length: %1 hex characters (currently: %2)</source>
        <extracomment>%1 is the least number of hexadecimal digits allowed, %2 the number entered</extracomment>
        <translation>Minimale lengte: %1 hexadecimale tekens (nu: %2)</translation>
    </message>
    <message>
        <source>Maximum length: %1 hex characters (currently: %2)</source>
        <extracomment>%1 is the largest number of hexadecimal digits allowed, %2 the number entered</extracomment>
        <translation>Maximale lengte: %1 hexadecimale tekens (nu: %2)</translation>
    </message>
</context>
<context>
    <name>GIntComboBox</name>
    <message>
        <source>Value must be an integer number</source>
        <translation>De waarde moet een geheel getal zijn</translation>
    </message>
</context>
<context>
    <name>GListDialog</name>
    <message>
        <source>Dialog</source>
        <extracomment>Default window title, normally replaced by a more specific one</extracomment>
        <translation>Dialoogvenster</translation>
    </message>
    <message>
        <source>Something happened:</source>
        <translation>Er is iets gebeurd:</translation>
    </message>
</context>
<context>
    <name>GLogServer</name>
    <message>
        <source>Cannot write the log file %1: %2</source>
        <extracomment>%1 is the file named by the environment variable QRV_LOG_FILE, %2 the reason (the system&apos;s error message, or e.g. &quot;Is a folder&quot;)</extracomment>
        <translation>Kan logbestand %1 niet schrijven: %2</translation>
    </message>
</context>
<context>
    <name>GMainWindow</name>
    <message>
        <source>&amp;Save project</source>
        <translation>Project op&amp;slaan</translation>
    </message>
    <message>
        <source>Save the project to disk</source>
        <translation>Het project op schijf opslaan</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Opslaan &amp;als...</translation>
    </message>
    <message>
        <source>Save the project under a new name</source>
        <translation>Het project onder een nieuwe naam opslaan</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Menu command: closes the project</extracomment>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Close project</source>
        <translation>Project sluiten</translation>
    </message>
    <message>
        <source>The document has been modified.</source>
        <translation>Het document is gewijzigd.</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>Wilt u uw wijzigingen opslaan?</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Project opslaan</translation>
    </message>
    <message>
        <source>Open recent</source>
        <translation>Recent geopend</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Be&amp;werken</translation>
    </message>
    <message>
        <source>untitled document</source>
        <translation>naamloos document</translation>
    </message>
    <message>
        <source>untitled document %1</source>
        <extracomment>%1 is a number that tells untitled windows apart (2, 3, ...)</extracomment>
        <translation>naamloos document %1</translation>
    </message>
    <message>
        <source>%1 was changed on disk and has been reloaded.</source>
        <translation>%1 is op schijf gewijzigd en opnieuw geladen.</translation>
    </message>
    <message>
        <source>%1 is no longer on disk. Saving writes it again.</source>
        <translation>%1 staat niet meer op schijf. Opslaan schrijft het opnieuw.</translation>
    </message>
    <message>
        <source>%1 has been changed on disk.</source>
        <translation>%1 is op schijf gewijzigd.</translation>
    </message>
    <message>
        <source>This window has unsaved changes. Reload the file and discard them?</source>
        <translation>Dit venster heeft niet-opgeslagen wijzigingen. Het bestand opnieuw laden en de wijzigingen verwerpen?</translation>
    </message>
    <message>
        <source>Reload</source>
        <extracomment>Button: reads the file from disk again and drops the changes made in the window</extracomment>
        <translation>Opnieuw laden</translation>
    </message>
    <message>
        <source>Keep my changes</source>
        <translation>Mijn wijzigingen behouden</translation>
    </message>
    <message>
        <source>%1 has been changed on disk. Saving will ask before overwriting it.</source>
        <translation>%1 is op schijf gewijzigd. Bij opslaan wordt gevraagd voordat het wordt overschreven.</translation>
    </message>
    <message>
        <source>%1 has been changed on disk since this window last read or saved it.</source>
        <translation>%1 is op schijf gewijzigd sinds dit venster het voor het laatst las of opsloeg.</translation>
    </message>
    <message>
        <source>Overwrite it with the settings of this window, or reload it and discard the changes made here?</source>
        <translation>Overschrijven met de instellingen van dit venster, of opnieuw laden en de hier gemaakte wijzigingen verwerpen?</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <extracomment>Button: saves the window&apos;s settings over the file changed on disk</extracomment>
        <translation>Overschrijven</translation>
    </message>
</context>
<context>
    <name>GProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>GProject</name>
    <message>
        <source>preset collection of type &apos;%1&apos; does not exist</source>
        <translation>voorinstellingenverzameling van type &apos;%1&apos; bestaat niet</translation>
    </message>
</context>
<context>
    <name>GPvrTexture</name>
    <message>
        <source>Couldn&apos;t load texture: %1</source>
        <translation>Kan textuur niet laden: %1</translation>
    </message>
    <message>
        <source>Failed to decode texture.</source>
        <translation>Kan textuur niet decoderen.</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>Onvoldoende geheugen.</translation>
    </message>
</context>
<context>
    <name>GRecentFileWidget</name>
    <message>
        <source>&lt;h3 %1&gt;Open recent project:&lt;/h3&gt;</source>
        <extracomment>%1 is a style attribute of the heading; keep it where it is</extracomment>
        <translation>&lt;h3 %1&gt;Recent project openen:&lt;/h3&gt;</translation>
    </message>
</context>
<context>
    <name>GSimpleFilePathEdit</name>
    <message>
        <source>Open file selector</source>
        <extracomment>Tooltip of the button beside a file or folder path</extracomment>
        <translation>Bestandskiezer openen</translation>
    </message>
</context>
<context>
    <name>GSizeWidget</name>
    <message>
        <source>Size must be a positive integer value</source>
        <translation>De grootte moet een positief geheel getal zijn</translation>
    </message>
</context>
<context>
    <name>GUIntComboBox</name>
    <message>
        <source>Value must be a positive integer number</source>
        <translation>De waarde moet een positief geheel getal zijn</translation>
    </message>
</context>
<context>
    <name>GValidateButtonIgnoreFile</name>
    <message>
        <source>Ignore in file</source>
        <extracomment>Button: do not show this warning again for this project file</extracomment>
        <translation>Negeren in bestand</translation>
    </message>
</context>
<context>
    <name>GValidateButtonIgnoreGlobal</name>
    <message>
        <source>Ignore always</source>
        <extracomment>Button: never show this warning again, in any project</extracomment>
        <translation>Altijd negeren</translation>
    </message>
</context>
<context>
    <name>GpuTexture</name>
    <message>
        <source>Encoding %1 textures is not supported.</source>
        <translation>Het coderen van %1-texturen wordt niet ondersteund.</translation>
    </message>
    <message>
        <source>Decoding %1 textures is not supported.</source>
        <translation>Het decoderen van %1-texturen wordt niet ondersteund.</translation>
    </message>
    <message>
        <source>Failed to decode ASTC texture: %1</source>
        <translation>Kan ASTC-textuur niet decoderen: %1</translation>
    </message>
    <message>
        <source>Invalid Basis Universal data</source>
        <translation>Ongeldige Basis Universal-gegevens</translation>
    </message>
    <message>
        <source>The Basis Universal data holds a %1 x %2 image, not %3 x %4</source>
        <translation>De Basis Universal-gegevens bevatten een afbeelding van %1 x %2, niet van %3 x %4</translation>
    </message>
    <message>
        <source>%1: Failed to inflate Zstandard supercompressed data</source>
        <translation>%1: kan met Zstandard gesupercomprimeerde gegevens niet uitpakken</translation>
    </message>
    <message>
        <source>%1: Unsupported KTX pixel format</source>
        <translation>%1: niet-ondersteund KTX-pixelformaat</translation>
    </message>
    <message>
        <source>%1: Decoding %2 textures is not supported.</source>
        <translation>%1: het decoderen van %2-texturen wordt niet ondersteund.</translation>
    </message>
    <message>
        <source>%1: Illegal texture size %2 x %3</source>
        <translation>%1: ongeldige textuurgrootte %2 x %3</translation>
    </message>
    <message>
        <source>%1: Illegal texture header</source>
        <translation>%1: ongeldige textuurheader</translation>
    </message>
    <message>
        <source>%1: Illegal texture file size</source>
        <translation>%1: ongeldige grootte van textuurbestand</translation>
    </message>
    <message>
        <source>%1: Illegal texture data size</source>
        <translation>%1: ongeldige grootte van textuurgegevens</translation>
    </message>
    <message>
        <source>%1: Illegal texture metadata size</source>
        <translation>%1: ongeldige grootte van textuurmetadata</translation>
    </message>
    <message>
        <source>%1: Illegal texture metadata</source>
        <translation>%1: ongeldige textuurmetadata</translation>
    </message>
    <message>
        <source>%1: Illegal key/value data</source>
        <translation>%1: ongeldige sleutel/waarde-gegevens</translation>
    </message>
    <message>
        <source>%1: Illegal data format descriptor</source>
        <translation>%1: ongeldige gegevensformaatdescriptor</translation>
    </message>
    <message>
        <source>%1: Illegal supercompression data</source>
        <translation>%1: ongeldige supercompressiegegevens</translation>
    </message>
    <message>
        <source>%1: Illegal level index</source>
        <translation>%1: ongeldige niveau-index</translation>
    </message>
    <message>
        <source>%1: Illegal ccz data length</source>
        <translation>%1: ongeldige lengte van ccz-gegevens</translation>
    </message>
    <message>
        <source>%1: Illegal zipped KTX data</source>
        <translation>%1: ongeldige gezipte KTX-gegevens</translation>
    </message>
    <message>
        <source>Unknown pixel format 0x%1</source>
        <translation>Onbekend pixelformaat 0x%1</translation>
    </message>
    <message>
        <source>%1: Unsupported DDS pixel format</source>
        <translation>%1: niet-ondersteund DDS-pixelformaat</translation>
    </message>
</context>
<context>
    <name>GzipData</name>
    <message>
        <source>%1: Failed to decompress gzip stream</source>
        <translation>%1: kan gzip-stroom niet uitpakken</translation>
    </message>
</context>
<context>
    <name>ImageExporter</name>
    <message>
        <source>Writing sprite sheet to %1</source>
        <translation>Sprite sheet wordt geschreven naar %1</translation>
    </message>
    <message>
        <source>Resulting image is empty.</source>
        <translation>De resulterende afbeelding is leeg.</translation>
    </message>
    <message>
        <source>Output format not supported by PVR exporter</source>
        <translation>Uitvoerformaat niet ondersteund door de PVR-exporter</translation>
    </message>
    <message>
        <source>Pixel format not supported for selected texture format</source>
        <translation>Pixelformaat niet ondersteund voor het gekozen textuurformaat</translation>
    </message>
    <message>
        <source>PVRTC requires power-of-two textures. Please set size constraint POT.</source>
        <extracomment>POT (power of two) is a value of the size constraints setting</extracomment>
        <translation>PVRTC vereist texturen met machten van twee. Kies de groottebeperking POT.</translation>
    </message>
    <message>
        <source>Rectangular PVRTC files might not be read on all platforms. Use &apos;force squared&apos; to fix this.</source>
        <extracomment>&apos;force squared&apos; is the name of a layout setting (square textures)</extracomment>
        <translation>Rechthoekige PVRTC-bestanden worden mogelijk niet op alle platforms gelezen. Gebruik &apos;force squared&apos; om dit op te lossen.</translation>
    </message>
    <message>
        <source>PVRTC compression with high quality might take some time...</source>
        <translation>PVRTC-compressie met hoge kwaliteit kan even duren...</translation>
    </message>
    <message>
        <source>ASTC quality level out of range (0...%1).</source>
        <translation>ASTC-kwaliteitsniveau buiten bereik (0...%1).</translation>
    </message>
    <message>
        <source>BASISU quality level out of range (0...%1).</source>
        <translation>BASISU-kwaliteitsniveau buiten bereik (0...%1).</translation>
    </message>
    <message>
        <source>ETC1 quality level out of range (0...100).</source>
        <translation>ETC1-kwaliteitsniveau buiten bereik (0...100).</translation>
    </message>
    <message>
        <source>ETC2 quality level out of range (0...100).</source>
        <translation>ETC2-kwaliteitsniveau buiten bereik (0...100).</translation>
    </message>
    <message>
        <source>This texture format can not be used with png/jpg/bmp/tiff.</source>
        <translation>Dit textuurformaat kan niet met png/jpg/bmp/tiff worden gebruikt.</translation>
    </message>
    <message>
        <source>Failed to reduce the sprite sheet %1 to 256 colours.</source>
        <translation>Kan de sprite sheet %1 niet tot 256 kleuren terugbrengen.</translation>
    </message>
    <message>
        <source>Writing pngs with pngOptLevel &gt; 3 might take some time...</source>
        <extracomment>pngOptLevel is the name of the PNG optimisation level setting; keep it</extracomment>
        <translation>PNG&apos;s schrijven met pngOptLevel &gt; 3 kan even duren...</translation>
    </message>
    <message>
        <source>ImageExporterUniversal can&apos;t write that format.</source>
        <translation>ImageExporterUniversal kan dat formaat niet schrijven.</translation>
    </message>
</context>
<context>
    <name>ImageLoader</name>
    <message>
        <source>%1: Unknown file type</source>
        <translation>%1: onbekend bestandstype</translation>
    </message>
    <message>
        <source>%1: Can&apos;t read this file type</source>
        <translation>%1: dit bestandstype kan niet worden gelezen</translation>
    </message>
</context>
<context>
    <name>KtxReader</name>
    <message>
        <source>%1: Unknown file format</source>
        <translation>%1: onbekend bestandsformaat</translation>
    </message>
    <message>
        <source>%1: Failed to load file</source>
        <translation>%1: kan bestand niet laden</translation>
    </message>
</context>
<context>
    <name>PKMLoaderPlugin</name>
    <message>
        <source>%1: Unsupported pkm file format.</source>
        <translation>%1: niet-ondersteund PKM-bestandsformaat.</translation>
    </message>
    <message>
        <source>Failed to load image: %1 (Not a PKM file)</source>
        <translation>Kan afbeelding niet laden: %1 (geen PKM-bestand)</translation>
    </message>
    <message>
        <source>%1: Invalid PKM data</source>
        <translation>%1: ongeldige PKM-gegevens</translation>
    </message>
    <message>
        <source>%1: Failed to read file</source>
        <translation>%1: kan bestand niet lezen</translation>
    </message>
    <message>
        <source>%1: Invalid pkm header size</source>
        <translation>%1: ongeldige grootte van PKM-header</translation>
    </message>
</context>
<context>
    <name>PSDLoaderPlugin</name>
    <message>
        <source>Failed to load image: %1</source>
        <translation>Kan afbeelding niet laden: %1</translation>
    </message>
    <message>
        <source>Out of memory while loading psd file: %1</source>
        <translation>Onvoldoende geheugen bij het laden van PSD-bestand: %1</translation>
    </message>
    <message>
        <source>Failed to open psd file: %1</source>
        <translation>Kan PSD-bestand niet openen: %1</translation>
    </message>
</context>
<context>
    <name>PropertyByteArray</name>
    <message>
        <source>byte delta is corrupt: it does not decompress</source>
        <translation>bytedelta is beschadigd: hij laat zich niet uitpakken</translation>
    </message>
</context>
<context>
    <name>PropertyDescription</name>
    <message>
        <source>property &apos;%1&apos; already exists in preset &apos;%2&apos;</source>
        <translation>eigenschap &apos;%1&apos; bestaat al in voorinstelling &apos;%2&apos;</translation>
    </message>
    <message>
        <source>property &apos;%1&apos; does not exist in preset &apos;%2&apos;</source>
        <translation>eigenschap &apos;%1&apos; bestaat niet in voorinstelling &apos;%2&apos;</translation>
    </message>
</context>
<context>
    <name>PropertyEdit</name>
    <message>
        <source>multiple values</source>
        <extracomment>Shown in a field when the selected items hold different values</extracomment>
        <translation>meerdere waarden</translation>
    </message>
    <message>
        <source>&apos;%1&apos; change</source>
        <extracomment>Undo menu entry; %1 is the name of the changed setting</extracomment>
        <translation>&apos;%1&apos; gewijzigd</translation>
    </message>
</context>
<context>
    <name>PropertyFilenameEdit</name>
    <message>
        <source>Select %1</source>
        <extracomment>File dialog title; %1 is the name of a setting, e.g. &quot;Texture file&quot;</extracomment>
        <translation>%1 kiezen</translation>
    </message>
</context>
<context>
    <name>PropertyPresetCollection</name>
    <message>
        <source>cannot add unnamed property preset to collection &apos;%1&apos;</source>
        <translation>kan geen naamloze voorinstelling toevoegen aan verzameling &apos;%1&apos;</translation>
    </message>
    <message>
        <source>property preset &apos;%1&apos; already exists in &apos;%2&apos;</source>
        <extracomment>%1 is the name of a preset, %2 the internal name of its type</extracomment>
        <translation>voorinstelling &apos;%1&apos; bestaat al in &apos;%2&apos;</translation>
    </message>
    <message>
        <source>property preset &apos;%1&apos; not found in &apos;%2&apos;</source>
        <extracomment>%1 is the name of a preset, %2 the internal name of its type</extracomment>
        <translation>voorinstelling &apos;%1&apos; niet gevonden in &apos;%2&apos;</translation>
    </message>
</context>
<context>
    <name>PropertyReference</name>
    <message>
        <source>reference property may not be set to NULL</source>
        <translation>een referentie-eigenschap mag niet NULL zijn</translation>
    </message>
    <message>
        <source>cannot assign type &apos;%1&apos; to reference property of type &apos;%2&apos;</source>
        <extracomment>%1 and %2 are internal names of preset types</extracomment>
        <translation>kan type &apos;%1&apos; niet toewijzen aan referentie-eigenschap van type &apos;%2&apos;</translation>
    </message>
</context>
<context>
    <name>PropertyReferenceEdit</name>
    <message>
        <source>(custom settings)</source>
        <extracomment>Last entry in a list of presets: the settings match no preset</extracomment>
        <translation>(eigen instellingen)</translation>
    </message>
    <message>
        <source>customize preset</source>
        <extracomment>Undo menu entry</extracomment>
        <translation>voorinstelling aanpassen</translation>
    </message>
</context>
<context>
    <name>PublishTransaction</name>
    <message>
        <source>Another publish of these outputs is under way (%1 is locked)</source>
        <extracomment>%1 is the path of the lock file of the output folder</extracomment>
        <translation>Er loopt al een publicatie van deze uitvoer (%1 is vergrendeld)</translation>
    </message>
    <message>
        <source>The output folder %1 cannot be written: %2</source>
        <extracomment>%1 is a folder path, %2 the system&apos;s error message</extracomment>
        <translation>Kan niet schrijven in uitvoermap %1: %2</translation>
    </message>
    <message>
        <source>Cannot keep the publish&apos;s journal in %1: another file has that name</source>
        <extracomment>%1 is the path where the publish keeps its journal, which another file has</extracomment>
        <translation>Kan het journaal van de publicatie niet in %1 bijhouden: een ander bestand heeft die naam</translation>
    </message>
</context>
<context>
    <name>PvrTexLibReader</name>
    <message>
        <source>%1: File not found</source>
        <translation>%1: bestand niet gevonden</translation>
    </message>
    <message>
        <source>The content-protection key must be exactly 32 hexadecimal digits.</source>
        <translation>De sleutel voor inhoudsbescherming moet uit precies 32 hexadecimale cijfers bestaan.</translation>
    </message>
    <message>
        <source>Failed to load image: %1 (Illegal file header)</source>
        <translation>Kan afbeelding niet laden: %1 (ongeldige bestandsheader)</translation>
    </message>
    <message>
        <source>%1: Image is encrypted, key required</source>
        <translation>%1: afbeelding is versleuteld, sleutel vereist</translation>
    </message>
    <message>
        <source>%1: Unknown compression</source>
        <translation>%1: onbekende compressie</translation>
    </message>
    <message>
        <source>%1: Unsupported ccz version %2</source>
        <translation>%1: niet-ondersteunde ccz-versie %2</translation>
    </message>
    <message>
        <source>%1: Invalid encryption key</source>
        <translation>%1: ongeldige versleutelingssleutel</translation>
    </message>
    <message>
        <source>%1: Failed to decompress ccz data</source>
        <translation>%1: kan ccz-gegevens niet uitpakken</translation>
    </message>
    <message>
        <source>%1: Failed to load image</source>
        <translation>%1: kan afbeelding niet laden</translation>
    </message>
    <message>
        <source>%1: Unknown file format</source>
        <translation>%1: onbekend bestandsformaat</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>Failed to write file %1</source>
        <translation>Kan bestand %1 niet schrijven</translation>
    </message>
    <message>
        <source>Scaled sprite exceeds maximum texture size</source>
        <translation>Geschaalde sprite overschrijdt de maximale textuurgrootte</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>preset collection of type &apos;%1&apos; already exists</source>
        <translation>voorinstellingenverzameling van type &apos;%1&apos; bestaat al</translation>
    </message>
    <message>
        <source>&lt;key&gt; missing</source>
        <translation>&lt;key&gt; ontbreekt</translation>
    </message>
    <message>
        <source>Invalid pixel format for quant_linear</source>
        <translation>Ongeldig pixelformaat voor quant_linear</translation>
    </message>
    <message>
        <source>&lt;key&gt; missing in &lt;dict&gt;</source>
        <translation>&lt;key&gt; ontbreekt in &lt;dict&gt;</translation>
    </message>
    <message>
        <source>&lt;date&gt; not yet supported</source>
        <translation>&lt;date&gt; wordt nog niet ondersteund</translation>
    </message>
    <message>
        <source>Unknown element type &lt;%1&gt;</source>
        <translation>Onbekend elementtype &lt;%1&gt;</translation>
    </message>
    <message>
        <source>No &lt;plist&gt; element found at the top-level of the XML file!</source>
        <translation>Geen &lt;plist&gt;-element gevonden op het hoogste niveau van het XML-bestand!</translation>
    </message>
    <message>
        <source>Unknown format for export : %1 (%2)</source>
        <translation>Onbekend exportformaat: %1 (%2)</translation>
    </message>
    <message>
        <source>cannot add property to list (expected item tag &apos;%1&apos;): wrong type</source>
        <translation>kan eigenschap niet aan lijst toevoegen (verwachte item-tag &apos;%1&apos;): verkeerd type</translation>
    </message>
    <message>
        <source>element at index %1 in list (expected item tag &apos;%2&apos;) has wrong type</source>
        <extracomment>%1 is a position in the list (from 0), %2 an XML element name</extracomment>
        <translation>element op index %1 in lijst (verwachte item-tag &apos;%2&apos;) heeft het verkeerde type</translation>
    </message>
    <message>
        <source>property &apos;%1&apos; already exists in struct &apos;%2&apos;</source>
        <translation>eigenschap &apos;%1&apos; bestaat al in struct &apos;%2&apos;</translation>
    </message>
    <message>
        <source>requested undefined property &apos;%1&apos;</source>
        <translation>ongedefinieerde eigenschap &apos;%1&apos; opgevraagd</translation>
    </message>
    <message>
        <source>requested property &apos;%1&apos; has wrong type</source>
        <translation>opgevraagde eigenschap &apos;%1&apos; heeft het verkeerde type</translation>
    </message>
    <message>
        <source>No &lt;data&gt; element found at the top-level of the file (%1)!</source>
        <extracomment>%1 is the name of the XML element found instead; keep &lt;data&gt; as it is</extracomment>
        <translation>Geen &lt;data&gt;-element gevonden op het hoogste niveau van het bestand (%1)!</translation>
    </message>
    <message>
        <source>Trying to parse a node of type %1 as %2 (line %3)</source>
        <extracomment>%1 is the XML element found, %2 the one expected, %3 a line number in the file</extracomment>
        <translation>Kan een knoop van type %1 niet als %2 lezen (regel %3)</translation>
    </message>
    <message>
        <source>invalid content in &lt;point_f&gt;</source>
        <translation>ongeldige inhoud in &lt;point_f&gt;</translation>
    </message>
    <message>
        <source>invalid content in &lt;rect&gt;</source>
        <translation>ongeldige inhoud in &lt;rect&gt;</translation>
    </message>
    <message>
        <source>&lt;key&gt; missing in &lt;QSize&gt;</source>
        <translation>&lt;key&gt; ontbreekt in &lt;QSize&gt;</translation>
    </message>
    <message>
        <source>Trying to parse node of enum type %1 as %2 (line %3)</source>
        <extracomment>%1 is the enumeration type named in the file, %2 the one expected, %3 a line number in the file</extracomment>
        <translation>Kan een knoop van enumtype %1 niet als %2 lezen (regel %3)</translation>
    </message>
    <message>
        <source>Trying to parse a node of type %1 as %2</source>
        <extracomment>%1 is the XML element found, %2 the name of the data type expected</extracomment>
        <translation>Kan een knoop van type %1 niet als %2 lezen</translation>
    </message>
    <message>
        <source>&lt;key&gt; missing in &lt;struct&gt;</source>
        <translation>&lt;key&gt; ontbreekt in &lt;struct&gt;</translation>
    </message>
    <message>
        <source>property editor: type conflict in multi-selection&apos;</source>
        <translation>eigenschappeneditor: typeconflict in meervoudige selectie&apos;</translation>
    </message>
</context>
<context>
    <name>QtFallbackLoaderPlugin</name>
    <message>
        <source>Failed to open file: %1</source>
        <translation>Kan bestand niet openen: %1</translation>
    </message>
    <message>
        <source>%1: Broken PNG file: chunk %2 runs past the end of the file</source>
        <extracomment>%2 is the four-letter name of a PNG chunk, such as IDAT</extracomment>
        <translation>%1: beschadigd PNG-bestand: chunk %2 loopt door tot voorbij het einde van het bestand</translation>
    </message>
    <message>
        <source>Failed to load image: %1</source>
        <translation>Kan afbeelding niet laden: %1</translation>
    </message>
</context>
<context>
    <name>TGALoaderPlugin</name>
    <message>
        <source>%1: Failed to decode TGA data</source>
        <translation>%1: kan TGA-gegevens niet decoderen</translation>
    </message>
    <message>
        <source>%1: Illegal image size %2 x %3</source>
        <translation>%1: ongeldige afbeeldingsgrootte %2 x %3</translation>
    </message>
    <message>
        <source>%1: Illegal colour map (the file ends inside it)</source>
        <translation>%1: ongeldig kleurenpalet (het bestand eindigt halverwege)</translation>
    </message>
    <message>
        <source>%1: Illegal image data (the file ends before the image does)</source>
        <translation>%1: ongeldige afbeeldingsgegevens (het bestand eindigt vóór de afbeelding)</translation>
    </message>
    <message>
        <source>Out of memory while loading tga file</source>
        <translation>Onvoldoende geheugen bij het laden van TGA-bestand</translation>
    </message>
    <message>
        <source>%1: Illegal colour-map index %2</source>
        <translation>%1: ongeldige paletindex %2</translation>
    </message>
    <message>
        <source>%1: Illegal run-length packet (it runs past the end of the image)</source>
        <translation>%1: ongeldig RLE-pakket (het loopt door tot voorbij het einde van de afbeelding)</translation>
    </message>
    <message>
        <source>%1: Failed to open file for reading</source>
        <translation>%1: kan bestand niet openen om te lezen</translation>
    </message>
</context>
<context>
    <name>UpdateFeed</name>
    <message>
        <source>Update check failed</source>
        <translation>Controleren op updates mislukt</translation>
    </message>
    <message>
        <source>Can&apos;t read app cast feed. (No XML)</source>
        <translation>Kan de updatefeed niet lezen. (Geen XML)</translation>
    </message>
    <message>
        <source>Can&apos;t read app cast feed. (Not RSS)</source>
        <translation>Kan de updatefeed niet lezen. (Geen RSS)</translation>
    </message>
    <message>
        <source>Can&apos;t read app cast feed. (No channel found)</source>
        <translation>Kan de updatefeed niet lezen. (Geen kanaal gevonden)</translation>
    </message>
    <message>
        <source>No new updates available</source>
        <translation>Geen nieuwe updates beschikbaar</translation>
    </message>
    <message>
        <source>There are no new updates available for %1</source>
        <extracomment>%1 is the application name</extracomment>
        <translation>Er zijn geen nieuwe updates voor %1</translation>
    </message>
</context>
<context>
    <name>UpdaterDialog</name>
    <message>
        <source>A newer version of %1 is available!</source>
        <extracomment>%1 is the application name</extracomment>
        <translation>Er is een nieuwere versie van %1 beschikbaar!</translation>
    </message>
    <message>
        <source>%1 %2 is now available - you have %3. Would you like to download it now?</source>
        <extracomment>%1 is the application name, %2 the new version, %3 the installed version</extracomment>
        <translation>%1 %2 is nu beschikbaar - u hebt %3. Wilt u het nu downloaden?</translation>
    </message>
    <message>
        <source>New version available</source>
        <translation>Nieuwe versie beschikbaar</translation>
    </message>
    <message>
        <source>Release Notes:</source>
        <translation>Release-opmerkingen:</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Deze versie overslaan</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>Later herinneren</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>Update installeren</translation>
    </message>
</context>
<context>
    <name>WebpLoaderPlugin</name>
    <message>
        <source>Failed to decode webp data: %1</source>
        <translation>Kan WebP-gegevens niet decoderen: %1</translation>
    </message>
    <message>
        <source>Failed to open file %1</source>
        <translation>Kan bestand %1 niet openen</translation>
    </message>
</context>
<context>
    <name>WorkerPool</name>
    <message>
        <source>Could not start a worker thread: %1</source>
        <translation>Kan geen werkthread starten: %1</translation>
    </message>
</context>
<context>
    <name>XmlNestingCheck</name>
    <message>
        <source>The XML elements are nested more than %1 levels deep.</source>
        <extracomment>%1 is the greatest number of levels accepted</extracomment>
        <translation>De XML-elementen zijn meer dan %1 niveaus diep genest.</translation>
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
        <translation>Uitzoomen</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Inzoomen</translation>
    </message>
    <message>
        <source>Zoom 1:1</source>
        <extracomment>Button: shows the sheet at its actual size</extracomment>
        <translation>Zoom 1:1</translation>
    </message>
    <message>
        <source>Zoom Fit</source>
        <extracomment>Button: zooms so the whole sheet fits the view</extracomment>
        <translation>Passend maken</translation>
    </message>
    <message>
        <source>Auto Zoom</source>
        <extracomment>Check box: keeps the whole sheet fitted into the view</extracomment>
        <translation>Automatisch zoomen</translation>
    </message>
    <message>
        <source>Zoom</source>
        <extracomment>Heading in the tooltip that lists the zoom shortcuts</extracomment>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>in</source>
        <extracomment>Zoom shortcuts tooltip: what Ctrl + does (zoom in)</extracomment>
        <translation>in</translation>
    </message>
    <message>
        <source>out</source>
        <extracomment>Zoom shortcuts tooltip: what Ctrl - does (zoom out)</extracomment>
        <translation>uit</translation>
    </message>
    <message>
        <source>fit</source>
        <extracomment>Zoom shortcuts tooltip: what Ctrl 0 does (fit the sheet into the view)</extracomment>
        <translation>passend</translation>
    </message>
    <message>
        <source>Wheel</source>
        <extracomment>The mouse wheel, in the key combination Alt+Wheel</extracomment>
        <translation>Wiel</translation>
    </message>
    <message>
        <source>continuous</source>
        <extracomment>Zoom shortcuts tooltip: what Alt+Wheel does (zoom smoothly in and out)</extracomment>
        <translation>traploos</translation>
    </message>
    <message>
        <source>Pan</source>
        <extracomment>Heading in the tooltip: shortcuts that move (pan) the view</extracomment>
        <translation>Verschuiven</translation>
    </message>
    <message>
        <source>Space</source>
        <extracomment>The space bar key, in the combination Space + Drag</extracomment>
        <translation>Spatie</translation>
    </message>
    <message>
        <source>Drag</source>
        <extracomment>Dragging with the mouse, in the combination Space + Drag</extracomment>
        <translation>Slepen</translation>
    </message>
    <message>
        <source>pan view</source>
        <extracomment>Zoom shortcuts tooltip: what Space + Drag does</extracomment>
        <translation>weergave verschuiven</translation>
    </message>
</context>
</TS>
