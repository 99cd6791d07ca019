<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>About</name>
    <message>
        <source>About</source>
        <extracomment>Window title of the About box</extracomment>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Sprite sheet packer</source>
        <extracomment>Shown under the program&apos;s name in the About picture</extracomment>
        <translation>Pakowacz sprite sheetów</translation>
    </message>
    <message>
        <source>Version</source>
        <extracomment>Shown in the About picture before the version number</extracomment>
        <translation>Wersja</translation>
    </message>
</context>
<context>
    <name>AstcCpuSupport</name>
    <message>
        <source>The CPU of this computer does not support the AVX2 instruction set, which is required for reading and writing ASTC textures.</source>
        <translation>Procesor tego komputera nie obsługuje zestawu instrukcji AVX2, wymaganego do odczytu i zapisu tekstur ASTC.</translation>
    </message>
</context>
<context>
    <name>AstcFileReader</name>
    <message>
        <source>Unsupported ASTC block dimensions: %1x%2</source>
        <translation>Nieobsługiwane wymiary bloku ASTC: %1x%2</translation>
    </message>
    <message>
        <source>%1: Failed to open ASTC file</source>
        <translation>%1: nie można otworzyć pliku ASTC</translation>
    </message>
    <message>
        <source>%1: File too small to be a valid ASTC file</source>
        <translation>%1: plik jest za mały, aby był poprawnym plikiem ASTC</translation>
    </message>
    <message>
        <source>%1: Invalid ASTC magic number</source>
        <translation>%1: nieprawidłowa liczba magiczna ASTC</translation>
    </message>
</context>
<context>
    <name>AutoUpdater</name>
    <message>
        <source>Failed to start update</source>
        <translation>Nie można uruchomić aktualizacji</translation>
    </message>
    <message>
        <source>Failed to start:
%1</source>
        <extracomment>%1 is the path of the downloaded installer</extracomment>
        <translation>Uruchomienie nie powiodło się:
%1</translation>
    </message>
</context>
<context>
    <name>BasisFileReader</name>
    <message>
        <source>%1: Failed to open file for reading</source>
        <translation>%1: nie można otworzyć pliku do odczytu</translation>
    </message>
    <message>
        <source>%1: Invalid .basis file header</source>
        <translation>%1: nieprawidłowy nagłówek pliku .basis</translation>
    </message>
    <message>
        <source>%1: Failed to transcode image: %2</source>
        <translation>%1: nie można transkodować obrazu: %2</translation>
    </message>
</context>
<context>
    <name>BasisUniversalTool</name>
    <message>
        <source>Failed to create a temporary folder for Basis Universal: %1</source>
        <translation>Nie można utworzyć folderu tymczasowego dla Basis Universal: %1</translation>
    </message>
    <message>
        <source>Failed to write the Basis Universal input file in %1</source>
        <translation>Nie można zapisać pliku wejściowego Basis Universal w %1</translation>
    </message>
    <message>
        <source>Basis transcoding failed with error code %1</source>
        <translation>Transkodowanie Basis nie powiodło się, kod błędu %1</translation>
    </message>
    <message>
        <source>Basis transcoding failed: the tool unpacked no image</source>
        <translation>Transkodowanie Basis nie powiodło się: narzędzie nie rozpakowało żadnego obrazu</translation>
    </message>
</context>
<context>
    <name>DesktopInteraction</name>
    <message>
        <source>Reveal in File Manager</source>
        <translation>Pokaż w menedżerze plików</translation>
    </message>
    <message>
        <source>Open address</source>
        <extracomment>Title of the message shown when no program opened a web address</extracomment>
        <translation>Otwórz adres</translation>
    </message>
    <message>
        <source>No program on this system opened the address.</source>
        <translation>Żaden program w tym systemie nie otworzył adresu.</translation>
    </message>
    <message>
        <source>Copy it into a web browser:</source>
        <translation>Skopiuj go do przeglądarki:</translation>
    </message>
</context>
<context>
    <name>DomHelper</name>
    <message>
        <source>Can&apos;t read %1</source>
        <translation>Nie można odczytać %1</translation>
    </message>
    <message>
        <source>Can&apos;t read %1: (%2,%3) %4 </source>
        <extracomment>%1 is a file path, %2 a line and %3 a column in it, %4 the XML parser&apos;s message</extracomment>
        <translation>Nie można odczytać %1: (%2,%3) %4 </translation>
    </message>
    <message>
        <source>Missing value &lt;%1&gt; as subelement of %2</source>
        <extracomment>%1 is an XML element name, %2 the path of the element that lacks it</extracomment>
        <translation>Brak wartości &lt;%1&gt; jako podelementu %2</translation>
    </message>
    <message>
        <source>Illegal value for %1: %2, expected bool (yes,no,true,false,0,1)</source>
        <extracomment>%1 is an XML element name, %2 the value found; keep the accepted values in brackets as they are</extracomment>
        <translation>Nieprawidłowa wartość dla %1: %2, oczekiwano bool (yes,no,true,false,0,1)</translation>
    </message>
    <message>
        <source>Illegal value for %1: %2, expected int</source>
        <extracomment>%1 is an XML element name, %2 the value found; &quot;int&quot; is a whole number</extracomment>
        <translation>Nieprawidłowa wartość dla %1: %2, oczekiwano int</translation>
    </message>
    <message>
        <source>Illegal value for %1: %2, expected float</source>
        <extracomment>%1 is an XML element name, %2 the value found; &quot;float&quot; is a decimal number</extracomment>
        <translation>Nieprawidłowa wartość dla %1: %2, oczekiwano float</translation>
    </message>
    <message>
        <source>Content of &lt;%1&gt; may not be empty</source>
        <extracomment>%1 is an XML element name</extracomment>
        <translation>Zawartość &lt;%1&gt; nie może być pusta</translation>
    </message>
</context>
<context>
    <name>DownloadDialog</name>
    <message>
        <source>Downloading %1</source>
        <extracomment>Window title; %1 is the application name</extracomment>
        <translation>Pobieranie %1</translation>
    </message>
    <message>
        <source>Downloading</source>
        <extracomment>Label above the progress bar of a download</extracomment>
        <translation>Pobieranie</translation>
    </message>
    <message>
        <source>Abort</source>
        <extracomment>Button: stops the download</extracomment>
        <translation>Przerwij</translation>
    </message>
    <message>
        <source>Downloading update</source>
        <translation>Pobieranie aktualizacji</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Pobieranie nie powiodło się</translation>
    </message>
    <message>
        <source>Too many redirects.</source>
        <translation>Zbyt wiele przekierowań.</translation>
    </message>
    <message>
        <source>Failed to verify download</source>
        <translation>Nie można zweryfikować pobranego pliku</translation>
    </message>
    <message>
        <source>The downloaded update could not be verified and was not saved. Please try again later. If this keeps happening, please contact our support: %1</source>
        <extracomment>%1 is the web address of the support page</extracomment>
        <translation>Nie udało się zweryfikować pobranej aktualizacji, więc nie została zapisana. Spróbuj ponownie później. Jeśli problem się powtarza, skontaktuj się z naszą pomocą techniczną: %1</translation>
    </message>
    <message>
        <source>Failed to save update</source>
        <translation>Nie można zapisać aktualizacji</translation>
    </message>
    <message>
        <source>Failed to write update to %1</source>
        <extracomment>%1 is a file path</extracomment>
        <translation>Nie można zapisać aktualizacji do %1</translation>
    </message>
</context>
<context>
    <name>Ed25519</name>
    <message>
        <source>Failed to initialise the signature library.</source>
        <translation>Nie można zainicjować biblioteki podpisów.</translation>
    </message>
    <message>
        <source>Failed to create ED25529 seed.</source>
        <translation>Nie można utworzyć ziarna ED25529.</translation>
    </message>
    <message>
        <source>Private key does not match the public key</source>
        <translation>Klucz prywatny nie pasuje do klucza publicznego</translation>
    </message>
</context>
<context>
    <name>FeedbackDialog</name>
    <message>
        <source>Feedback</source>
        <extracomment>Window title of the feedback dialog (a noun)</extracomment>
        <translation>Opinia</translation>
    </message>
    <message>
        <source>By clicking &quot;Send&quot; you agree that the data entered above, together with the application name and version, the operating system%1, is sent to us over an encrypted connection and stored to answer your request, as our &lt;a href=&apos;%2&apos;&gt;privacy policy&lt;/a&gt; describes. You can withdraw this consent at any time for the future.</source>
        <extracomment>%1 is empty or more items sent, each after a comma (e.g. &quot;, exporter&quot;); %2 is the web address of the privacy policy</extracomment>
        <translation>Klikając &quot;Wyślij&quot;, zgadzasz się, aby wprowadzone powyżej dane wraz z nazwą i wersją programu oraz systemem operacyjnym%1 zostały wysłane do nas szyfrowanym połączeniem i przechowane w celu odpowiedzi na Twoje zgłoszenie, jak opisuje nasza &lt;a href=&apos;%2&apos;&gt;polityka prywatności&lt;/a&gt;. Zgodę możesz w każdej chwili wycofać na przyszłość.</translation>
    </message>
    <message>
        <source>Send</source>
        <extracomment>Button: sends the message</extracomment>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>What do you like, what can we do better?</source>
        <translation>Co Ci się podoba, co możemy poprawić?</translation>
    </message>
    <message>
        <source>Quick Feedback</source>
        <translation>Szybka opinia</translation>
    </message>
    <message>
        <source>Topic:</source>
        <extracomment>Label of a one-line field: the subject of the message</extracomment>
        <translation>Temat:</translation>
    </message>
    <message>
        <source>Your question:</source>
        <translation>Twoje pytanie:</translation>
    </message>
    <message>
        <source>Have you checked our &lt;a href=&apos;%1&apos;&gt;knowledge base&lt;/a&gt;?</source>
        <translation>Czy sprawdzono naszą &lt;a href=&apos;%1&apos;&gt;bazę wiedzy&lt;/a&gt;?</translation>
    </message>
    <message>
        <source>Support Question</source>
        <translation>Pytanie do pomocy technicznej</translation>
    </message>
    <message>
        <source>What feature would you like to see added or improved?</source>
        <translation>Jaką funkcję chcesz dodać lub ulepszyć?</translation>
    </message>
    <message>
        <source>How important is this to you?</source>
        <translation>Jak ważne to jest dla Ciebie?</translation>
    </message>
    <message>
        <source>Nice to have</source>
        <extracomment>An answer to &quot;How important is this to you?&quot; (a requested feature)</extracomment>
        <translation>Miło by było</translation>
    </message>
    <message>
        <source>Very important</source>
        <extracomment>An answer to &quot;How important is this to you?&quot; (a requested feature)</extracomment>
        <translation>Bardzo ważne</translation>
    </message>
    <message>
        <source>Deal breaker</source>
        <extracomment>An answer to &quot;How important is this to you?&quot;: without the feature the product is of no use to the user</extracomment>
        <translation>Bez tego ani rusz</translation>
    </message>
    <message>
        <source>Feature Request</source>
        <extracomment>Tab title in the feedback dialog (a noun)</extracomment>
        <translation>Prośba o funkcję</translation>
    </message>
    <message>
        <source>What did you expect to happen? What happened instead?</source>
        <translation>Czego się spodziewano? Co stało się zamiast tego?</translation>
    </message>
    <message>
        <source>What steps will reproduce this problem?</source>
        <translation>Jakie kroki odtwarzają ten problem?</translation>
    </message>
    <message>
        <source>This is a critical bug</source>
        <translation>To krytyczny błąd</translation>
    </message>
    <message>
        <source>Bug Report</source>
        <translation>Zgłoszenie błędu</translation>
    </message>
    <message>
        <source>%1 crash reporter</source>
        <extracomment>Window title; %1 is the application name</extracomment>
        <translation>Raport awarii %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sorry, %1 crashed!&lt;/b&gt;&lt;br&gt;&lt;br&gt;Please describe what you did just before the crash. (optional)</source>
        <extracomment>%1 is the application name</extracomment>
        <translation>&lt;b&gt;Niestety, %1 uległ awarii!&lt;/b&gt;&lt;br&gt;&lt;br&gt;Opisz, co robiono tuż przed awarią. (opcjonalnie)</translation>
    </message>
    <message>
        <source>You are sending the following information:</source>
        <translation>Wysyłasz następujące informacje:</translation>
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
        <translation>Skompresowany raport awarii (rozmiar %1 kB)

Zawiera:
  - sygnał i adres błędu
  - stos wywołań wątku, który uległ awarii (biblioteka i przesunięcie każdej ramki)
  - załadowane biblioteki
  - wersję programu
Nie zawiera danych projektu ani pamięci procesu!
</translation>
    </message>
    <message>
        <source>Your &amp;email:</source>
        <translation>Twój &amp;e-mail:</translation>
    </message>
    <message>
        <source>Optional: so we can tell you when it&apos;s fixed</source>
        <translation>Opcjonalnie: abyśmy mogli powiadomić, gdy zostanie naprawione</translation>
    </message>
    <message>
        <source>Required: we answer by email</source>
        <translation>Wymagane: odpowiadamy e-mailem</translation>
    </message>
    <message>
        <source>Optional: so we can ask follow-up questions</source>
        <translation>Opcjonalnie: abyśmy mogli zadać dodatkowe pytania</translation>
    </message>
    <message>
        <source>Optional</source>
        <extracomment>Placeholder text of the email address field</extracomment>
        <translation>Opcjonalnie</translation>
    </message>
    <message>
        <source>Please enter a valid email address:</source>
        <translation>Podaj prawidłowy adres e-mail:</translation>
    </message>
    <message>
        <source>Please enter a valid email address or leave the field empty:</source>
        <translation>Podaj prawidłowy adres e-mail lub zostaw pole puste:</translation>
    </message>
    <message>
        <source>Sending feedback</source>
        <translation>Wysyłanie opinii</translation>
    </message>
    <message>
        <source>Sending feedback...</source>
        <translation>Wysyłanie opinii...</translation>
    </message>
    <message>
        <source>The feedback service redirected to another address: %1</source>
        <extracomment>%1 is a web address</extracomment>
        <translation>Usługa opinii przekierowała na inny adres: %1</translation>
    </message>
    <message>
        <source>Message sent</source>
        <translation>Wiadomość wysłana</translation>
    </message>
    <message>
        <source>Thank you! Your message has been sent.</source>
        <translation>Dziękujemy! Wiadomość została wysłana.</translation>
    </message>
    <message>
        <source>Thank you! Your message has been sent.

Replies will go to: %1</source>
        <extracomment>%1 is the email address the user entered</extracomment>
        <translation>Dziękujemy! Wiadomość została wysłana.

Odpowiedzi trafią na: %1</translation>
    </message>
    <message>
        <source>Sending message failed</source>
        <translation>Wysyłanie wiadomości nie powiodło się</translation>
    </message>
</context>
<context>
    <name>FileTools</name>
    <message>
        <source>Failed to write %1: %2</source>
        <extracomment>%1 is a file path, %2 the reason (e.g. &quot;Is a folder&quot; or the system&apos;s error message)</extracomment>
        <translation>Nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>Is a folder</source>
        <extracomment>Reason a file cannot be written: its path names a folder</extracomment>
        <translation>To jest folder</translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <extracomment>Reason a folder cannot be created; %1 is the path of an existing folder on the way</extracomment>
        <translation>Nie można zapisać %1</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder</source>
        <extracomment>Reason a folder cannot be created; %1 is a path on the way that is a file</extracomment>
        <translation>%1 to plik, a nie folder</translation>
    </message>
    <message>
        <source>Cannot create the folder %1: %2</source>
        <extracomment>%1 is a folder path, %2 the reason</extracomment>
        <translation>Nie można utworzyć folderu %1: %2</translation>
    </message>
    <message>
        <source>Failed to load %1: %2</source>
        <extracomment>%1 is a file path, %2 the system&apos;s reason</extracomment>
        <translation>Nie można wczytać %1: %2</translation>
    </message>
    <message>
        <source>Failed to read %1: %2</source>
        <extracomment>%1 is a file path, %2 the system&apos;s reason</extracomment>
        <translation>Nie można odczytać %1: %2</translation>
    </message>
    <message>
        <source>Waiting for a program to read %1</source>
        <extracomment>%1 is the path of a named pipe that the output is written into</extracomment>
        <translation>Oczekiwanie na program, który odczyta %1</translation>
    </message>
    <message>
        <source>No program opened the pipe for reading</source>
        <extracomment>Reason a file cannot be written: it is a named pipe that no program opened to read</extracomment>
        <translation>Żaden program nie otworzył potoku do odczytu</translation>
    </message>
    <message>
        <source>%1 is a link to %2, which does not exist</source>
        <extracomment>Reason a folder cannot be created; %1 is a symbolic link on the way, %2 the missing path it leads to</extracomment>
        <translation>%1 to dowiązanie do nieistniejącej ścieżki %2</translation>
    </message>
</context>
<context>
    <name>GApplication</name>
    <message>
        <source>Please report to </source>
        <extracomment>The support email address follows the text</extracomment>
        <translation>Prosimy zgłosić to na </translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Okno</translation>
    </message>
    <message>
        <source>&amp;New project</source>
        <translation>&amp;Nowy projekt</translation>
    </message>
    <message>
        <source>Create a new project</source>
        <translation>Utwórz nowy projekt</translation>
    </message>
    <message>
        <source>&amp;Open project...</source>
        <translation>&amp;Otwórz projekt...</translation>
    </message>
    <message>
        <source>Open an existing project</source>
        <translation>Otwórz istniejący projekt</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Preferencje...</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencje</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>Exit the application</source>
        <translation>Zakończ program</translation>
    </message>
    <message>
        <source>&amp;About %1</source>
        <extracomment>Menu command; %1 is the application name</extracomment>
        <translation>&amp;O programie %1</translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation>Pokaż okno z informacjami o programie</translation>
    </message>
    <message>
        <source>Documentation...</source>
        <translation>Dokumentacja...</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Dokumentacja</translation>
    </message>
    <message>
        <source>Tutorials...</source>
        <translation>Samouczki...</translation>
    </message>
    <message>
        <source>Tutorials</source>
        <translation>Samouczki</translation>
    </message>
    <message>
        <source>License Agreements...</source>
        <translation>Umowy licencyjne...</translation>
    </message>
    <message>
        <source>License Agreements</source>
        <translation>Umowy licencyjne</translation>
    </message>
    <message>
        <source>Acknowledgements...</source>
        <translation>Podziękowania...</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>Podziękowania</translation>
    </message>
    <message>
        <source>Send feedback ...</source>
        <translation>Wyślij opinię ...</translation>
    </message>
    <message>
        <source>Send feedback, feature requests, bug reports</source>
        <translation>Wyślij opinię, prośbę o funkcję lub zgłoszenie błędu</translation>
    </message>
    <message>
        <source>Feedback</source>
        <extracomment>Short label of the toolbar button that opens the feedback dialog</extracomment>
        <translation>Opinia</translation>
    </message>
    <message>
        <source>Check for updates ...</source>
        <translation>Sprawdź aktualizacje ...</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Sprawdź aktualizacje</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Otwórz plik</translation>
    </message>
    <message>
        <source>Caught unhandled error:&lt;br/&gt;%1&lt;br/&gt;</source>
        <extracomment>%1 is the error message; a line asking to report it follows</extracomment>
        <translation>Przechwycono nieobsłużony błąd:&lt;br/&gt;%1&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Caught unhandled exception:&lt;br/&gt;%1&lt;br/&gt;</source>
        <extracomment>%1 is the error message; a line asking to report it follows</extracomment>
        <translation>Przechwycono nieobsłużony wyjątek:&lt;br/&gt;%1&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Caught unhandled exception of unknown type. Please report to </source>
        <extracomment>The support email address follows the text</extracomment>
        <translation>Przechwycono nieobsłużony wyjątek nieznanego typu. Prosimy zgłosić to na </translation>
    </message>
    <message>
        <source>Critical Exception</source>
        <translation>Wyjątek krytyczny</translation>
    </message>
    <message>
        <source>%1 cannot be opened here.</source>
        <translation>Nie można tutaj otworzyć %1.</translation>
    </message>
    <message>
        <source>Only the file types that the dialog lists open in this window.</source>
        <translation>W tym oknie można otwierać tylko typy plików wymienione w oknie dialogowym.</translation>
    </message>
</context>
<context>
    <name>GBitEditor</name>
    <message>
        <source>Bit&apos;s name</source>
        <extracomment>Column heading above the names of the single bits of a value</extracomment>
        <translation>Nazwa bitu</translation>
    </message>
    <message>
        <source>All</source>
        <extracomment>Button: sets all bits of the value</extracomment>
        <translation>Wszystkie</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>Button: clears all bits of the value</extracomment>
        <translation>Żadne</translation>
    </message>
    <message>
        <source>Inv.</source>
        <extracomment>Button, short for &quot;Invert&quot;: flips all bits of the value</extracomment>
        <translation>Odwr.</translation>
    </message>
</context>
<context>
    <name>GComboBox</name>
    <message>
        <source>Value must not be empty</source>
        <translation>Wartość nie może być pusta</translation>
    </message>
</context>
<context>
    <name>GCoreApplication</name>
    <message>
        <source>Caught unhandled exception! Please report to </source>
        <extracomment>The support email address follows the text</extracomment>
        <translation>Przechwycono nieobsłużony wyjątek! Prosimy zgłosić to na </translation>
    </message>
</context>
<context>
    <name>GDirectoryEdit</name>
    <message>
        <source>Open file selector</source>
        <extracomment>Tooltip of the button beside a file or folder path</extracomment>
        <translation>Otwórz wybór pliku</translation>
    </message>
</context>
<context>
    <name>GDoubleComboBox</name>
    <message>
        <source>Value must be an floating point number</source>
        <translation>Wartość musi być liczbą zmiennoprzecinkową</translation>
    </message>
</context>
<context>
    <name>GFileAssociationHandlerXdg</name>
    <message>
        <source>%1 failed: %2</source>
        <extracomment>%1 is the name of a system tool (e.g. xdg-mime), %2 its output or error message</extracomment>
        <translation>%1 nie powiodło się: %2</translation>
    </message>
    <message>
        <source>Not an icon image</source>
        <translation>To nie jest obraz ikony</translation>
    </message>
</context>
<context>
    <name>GFileDialog</name>
    <message>
        <source>All known types (%1)</source>
        <extracomment>File type filter of a file dialog; %1 is a list of patterns such as *.png *.jpg</extracomment>
        <translation>Wszystkie znane typy (%1)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Wszystkie pliki (*.*)</translation>
    </message>
</context>
<context>
    <name>GFileNameEdit</name>
    <message>
        <source>Open file selector</source>
        <extracomment>Tooltip of the button beside a file or folder path</extracomment>
        <translation>Otwórz wybór pliku</translation>
    </message>
</context>
<context>
    <name>GFrameworkSelector</name>
    <message>
        <source>Convert</source>
        <extracomment>Button: switches the project to the chosen data format</extracomment>
        <translation>Konwertuj</translation>
    </message>
    <message>
        <source>Create your own data format...</source>
        <translation>Utwórz własny format danych...</translation>
    </message>
    <message>
        <source>popular</source>
        <extracomment>Heading of a group in the list of data formats (frameworks)</extracomment>
        <translation>popularne</translation>
    </message>
    <message>
        <source>generic</source>
        <extracomment>Heading of a group in the list of data formats: formats not made for one framework</extracomment>
        <translation>ogólne</translation>
    </message>
    <message>
        <source>all</source>
        <extracomment>Heading of a group in the list of data formats: every format</extracomment>
        <translation>wszystkie</translation>
    </message>
    <message>
        <source>Convert to framework</source>
        <translation>Konwertuj do frameworka</translation>
    </message>
    <message>
        <source>&lt;b&gt;Convert to framework:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Konwertuj do frameworka:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Search</source>
        <extracomment>Placeholder text of the field that filters the list of data formats</extracomment>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>Update project settings to recommended values</source>
        <translation>Ustaw zalecane wartości w ustawieniach projektu</translation>
    </message>
</context>
<context>
    <name>GHelpBox</name>
    <message>
        <source>Ignore in project</source>
        <extracomment>Button: hide this hint in this project only</extracomment>
        <translation>Ignoruj w projekcie</translation>
    </message>
    <message>
        <source>Ignore always</source>
        <extracomment>Button: hide this hint in every project</extracomment>
        <translation>Zawsze ignoruj</translation>
    </message>
    <message>
        <source>Remind me later</source>
        <extracomment>Button: hide this hint now, show it again later</extracomment>
        <translation>Przypomnij później</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <extracomment>Button: never show this hint again</extracomment>
        <translation>Nie pokazuj ponownie</translation>
    </message>
</context>
<context>
    <name>GHexLineEdit</name>
    <message>
        <source>Not a valid hexadecimal value. Allowed characters are 0-9 a-f.</source>
        <translation>Nieprawidłowa wartość szesnastkowa. Dozwolone znaki to 0-9 a-f.</translation>
    </message>
    <message>
        <source>The value must consist of %1 hex characters (currently: %2)</source>
        <extracomment>%1 is the number of hexadecimal digits required, %2 the number entered</extracomment>
        <translation>Wartość musi składać się z %1 znaków szesnastkowych (obecnie: %2)</translation>
    </message>
    <message>
        <source>Minimum length: %1 hex characters (currently: %2)</source>
        <extracomment>%1 is the least number of hexadecimal digits allowed, %2 the number entered</extracomment>
        <translation>Minimalna długość: %1 znaków szesnastkowych (obecnie: %2)</translation>
    </message>
    <message>
        <source>Maximum length: %1 hex characters (currently: %2)</source>
        <extracomment>%1 is the largest number of hexadecimal digits allowed, %2 the number entered</extracomment>
        <translation>Maksymalna długość: %1 znaków szesnastkowych (obecnie: %2)</translation>
    </message>
</context>
<context>
    <name>GIntComboBox</name>
    <message>
        <source>Value must be an integer number</source>
        <translation>Wartość musi być liczbą całkowitą</translation>
    </message>
</context>
<context>
    <name>GListDialog</name>
    <message>
        <source>Dialog</source>
        <extracomment>Default window title, normally replaced by a more specific one</extracomment>
        <translation>Okno dialogowe</translation>
    </message>
    <message>
        <source>Something happened:</source>
        <translation>Coś się wydarzyło:</translation>
    </message>
</context>
<context>
    <name>GLogServer</name>
    <message>
        <source>Cannot write the log file %1: %2</source>
        <extracomment>%1 is the file named by the environment variable QRV_LOG_FILE, %2 the reason (the system&apos;s error message, or e.g. &quot;Is a folder&quot;)</extracomment>
        <translation>Nie można zapisać pliku dziennika %1: %2</translation>
    </message>
</context>
<context>
    <name>GMainWindow</name>
    <message>
        <source>&amp;Save project</source>
        <translation>&amp;Zapisz projekt</translation>
    </message>
    <message>
        <source>Save the project to disk</source>
        <translation>Zapisz projekt na dysku</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Zapisz &amp;jako...</translation>
    </message>
    <message>
        <source>Save the project under a new name</source>
        <translation>Zapisz projekt pod nową nazwą</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Menu command: closes the project</extracomment>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Close project</source>
        <translation>Zamknij projekt</translation>
    </message>
    <message>
        <source>The document has been modified.</source>
        <translation>Dokument został zmieniony.</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>Czy zapisać zmiany?</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Zapisz projekt</translation>
    </message>
    <message>
        <source>Open recent</source>
        <translation>Ostatnio otwierane</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>untitled document</source>
        <translation>dokument bez nazwy</translation>
    </message>
    <message>
        <source>untitled document %1</source>
        <extracomment>%1 is a number that tells untitled windows apart (2, 3, ...)</extracomment>
        <translation>dokument bez nazwy %1</translation>
    </message>
    <message>
        <source>%1 was changed on disk and has been reloaded.</source>
        <translation>%1 zmienił się na dysku i został wczytany ponownie.</translation>
    </message>
    <message>
        <source>%1 is no longer on disk. Saving writes it again.</source>
        <translation>%1 nie ma już na dysku. Zapisanie utworzy go ponownie.</translation>
    </message>
    <message>
        <source>%1 has been changed on disk.</source>
        <translation>%1 zmienił się na dysku.</translation>
    </message>
    <message>
        <source>This window has unsaved changes. Reload the file and discard them?</source>
        <translation>To okno ma niezapisane zmiany. Wczytać plik ponownie i odrzucić zmiany?</translation>
    </message>
    <message>
        <source>Reload</source>
        <extracomment>Button: reads the file from disk again and drops the changes made in the window</extracomment>
        <translation>Wczytaj ponownie</translation>
    </message>
    <message>
        <source>Keep my changes</source>
        <translation>Zachowaj moje zmiany</translation>
    </message>
    <message>
        <source>%1 has been changed on disk. Saving will ask before overwriting it.</source>
        <translation>%1 zmienił się na dysku. Przy zapisie pojawi się pytanie przed nadpisaniem.</translation>
    </message>
    <message>
        <source>%1 has been changed on disk since this window last read or saved it.</source>
        <translation>%1 zmienił się na dysku od ostatniego odczytu lub zapisu w tym oknie.</translation>
    </message>
    <message>
        <source>Overwrite it with the settings of this window, or reload it and discard the changes made here?</source>
        <translation>Nadpisać go ustawieniami tego okna, czy wczytać ponownie i odrzucić zmiany wprowadzone tutaj?</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <extracomment>Button: saves the window&apos;s settings over the file changed on disk</extracomment>
        <translation>Nadpisz</translation>
    </message>
</context>
<context>
    <name>GProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>GProject</name>
    <message>
        <source>preset collection of type &apos;%1&apos; does not exist</source>
        <translation>kolekcja ustawień wstępnych typu &apos;%1&apos; nie istnieje</translation>
    </message>
</context>
<context>
    <name>GPvrTexture</name>
    <message>
        <source>Couldn&apos;t load texture: %1</source>
        <translation>Nie można wczytać tekstury: %1</translation>
    </message>
    <message>
        <source>Failed to decode texture.</source>
        <translation>Nie można zdekodować tekstury.</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>Brak pamięci.</translation>
    </message>
</context>
<context>
    <name>GRecentFileWidget</name>
    <message>
        <source>&lt;h3 %1&gt;Open recent project:&lt;/h3&gt;</source>
        <extracomment>%1 is a style attribute of the heading; keep it where it is</extracomment>
        <translation>&lt;h3 %1&gt;Otwórz ostatni projekt:&lt;/h3&gt;</translation>
    </message>
</context>
<context>
    <name>GSimpleFilePathEdit</name>
    <message>
        <source>Open file selector</source>
        <extracomment>Tooltip of the button beside a file or folder path</extracomment>
        <translation>Otwórz wybór pliku</translation>
    </message>
</context>
<context>
    <name>GSizeWidget</name>
    <message>
        <source>Size must be a positive integer value</source>
        <translation>Rozmiar musi być dodatnią liczbą całkowitą</translation>
    </message>
</context>
<context>
    <name>GUIntComboBox</name>
    <message>
        <source>Value must be a positive integer number</source>
        <translation>Wartość musi być dodatnią liczbą całkowitą</translation>
    </message>
</context>
<context>
    <name>GValidateButtonIgnoreFile</name>
    <message>
        <source>Ignore in file</source>
        <extracomment>Button: do not show this warning again for this project file</extracomment>
        <translation>Ignoruj w pliku</translation>
    </message>
</context>
<context>
    <name>GValidateButtonIgnoreGlobal</name>
    <message>
        <source>Ignore always</source>
        <extracomment>Button: never show this warning again, in any project</extracomment>
        <translation>Zawsze ignoruj</translation>
    </message>
</context>
<context>
    <name>GpuTexture</name>
    <message>
        <source>Encoding %1 textures is not supported.</source>
        <translation>Kodowanie tekstur %1 nie jest obsługiwane.</translation>
    </message>
    <message>
        <source>Decoding %1 textures is not supported.</source>
        <translation>Dekodowanie tekstur %1 nie jest obsługiwane.</translation>
    </message>
    <message>
        <source>Failed to decode ASTC texture: %1</source>
        <translation>Nie można zdekodować tekstury ASTC: %1</translation>
    </message>
    <message>
        <source>Invalid Basis Universal data</source>
        <translation>Nieprawidłowe dane Basis Universal</translation>
    </message>
    <message>
        <source>The Basis Universal data holds a %1 x %2 image, not %3 x %4</source>
        <translation>Dane Basis Universal zawierają obraz %1 x %2, a nie %3 x %4</translation>
    </message>
    <message>
        <source>%1: Failed to inflate Zstandard supercompressed data</source>
        <translation>%1: nie można rozpakować danych superskompresowanych Zstandard</translation>
    </message>
    <message>
        <source>%1: Unsupported KTX pixel format</source>
        <translation>%1: nieobsługiwany format pikseli KTX</translation>
    </message>
    <message>
        <source>%1: Decoding %2 textures is not supported.</source>
        <translation>%1: dekodowanie tekstur %2 nie jest obsługiwane.</translation>
    </message>
    <message>
        <source>%1: Illegal texture size %2 x %3</source>
        <translation>%1: nieprawidłowy rozmiar tekstury %2 x %3</translation>
    </message>
    <message>
        <source>%1: Illegal texture header</source>
        <translation>%1: nieprawidłowy nagłówek tekstury</translation>
    </message>
    <message>
        <source>%1: Illegal texture file size</source>
        <translation>%1: nieprawidłowy rozmiar pliku tekstury</translation>
    </message>
    <message>
        <source>%1: Illegal texture data size</source>
        <translation>%1: nieprawidłowy rozmiar danych tekstury</translation>
    </message>
    <message>
        <source>%1: Illegal texture metadata size</source>
        <translation>%1: nieprawidłowy rozmiar metadanych tekstury</translation>
    </message>
    <message>
        <source>%1: Illegal texture metadata</source>
        <translation>%1: nieprawidłowe metadane tekstury</translation>
    </message>
    <message>
        <source>%1: Illegal key/value data</source>
        <translation>%1: nieprawidłowe dane klucz/wartość</translation>
    </message>
    <message>
        <source>%1: Illegal data format descriptor</source>
        <translation>%1: nieprawidłowy deskryptor formatu danych</translation>
    </message>
    <message>
        <source>%1: Illegal supercompression data</source>
        <translation>%1: nieprawidłowe dane superkompresji</translation>
    </message>
    <message>
        <source>%1: Illegal level index</source>
        <translation>%1: nieprawidłowy indeks poziomów</translation>
    </message>
    <message>
        <source>%1: Illegal ccz data length</source>
        <translation>%1: nieprawidłowa długość danych ccz</translation>
    </message>
    <message>
        <source>%1: Illegal zipped KTX data</source>
        <translation>%1: nieprawidłowe spakowane dane KTX</translation>
    </message>
    <message>
        <source>Unknown pixel format 0x%1</source>
        <translation>Nieznany format pikseli 0x%1</translation>
    </message>
    <message>
        <source>%1: Unsupported DDS pixel format</source>
        <translation>%1: nieobsługiwany format pikseli DDS</translation>
    </message>
</context>
<context>
    <name>GzipData</name>
    <message>
        <source>%1: Failed to decompress gzip stream</source>
        <translation>%1: nie można rozpakować strumienia gzip</translation>
    </message>
</context>
<context>
    <name>ImageExporter</name>
    <message>
        <source>Writing sprite sheet to %1</source>
        <translation>Zapisywanie sprite sheetu do %1</translation>
    </message>
    <message>
        <source>Resulting image is empty.</source>
        <translation>Wynikowy obraz jest pusty.</translation>
    </message>
    <message>
        <source>Output format not supported by PVR exporter</source>
        <translation>Format wyjściowy nieobsługiwany przez eksporter PVR</translation>
    </message>
    <message>
        <source>Pixel format not supported for selected texture format</source>
        <translation>Format pikseli nieobsługiwany dla wybranego formatu tekstury</translation>
    </message>
    <message>
        <source>PVRTC requires power-of-two textures. Please set size constraint POT.</source>
        <extracomment>POT (power of two) is a value of the size constraints setting</extracomment>
        <translation>PVRTC wymaga tekstur o rozmiarach będących potęgą dwójki. Ustaw ograniczenie rozmiaru POT.</translation>
    </message>
    <message>
        <source>Rectangular PVRTC files might not be read on all platforms. Use &apos;force squared&apos; to fix this.</source>
        <extracomment>&apos;force squared&apos; is the name of a layout setting (square textures)</extracomment>
        <translation>Prostokątne pliki PVRTC mogą nie być odczytywane na wszystkich platformach. Użyj &apos;force squared&apos;, aby to naprawić.</translation>
    </message>
    <message>
        <source>PVRTC compression with high quality might take some time...</source>
        <translation>Kompresja PVRTC w wysokiej jakości może chwilę potrwać...</translation>
    </message>
    <message>
        <source>ASTC quality level out of range (0...%1).</source>
        <translation>Poziom jakości ASTC poza zakresem (0...%1).</translation>
    </message>
    <message>
        <source>BASISU quality level out of range (0...%1).</source>
        <translation>Poziom jakości BASISU poza zakresem (0...%1).</translation>
    </message>
    <message>
        <source>ETC1 quality level out of range (0...100).</source>
        <translation>Poziom jakości ETC1 poza zakresem (0...100).</translation>
    </message>
    <message>
        <source>ETC2 quality level out of range (0...100).</source>
        <translation>Poziom jakości ETC2 poza zakresem (0...100).</translation>
    </message>
    <message>
        <source>This texture format can not be used with png/jpg/bmp/tiff.</source>
        <translation>Tego formatu tekstury nie można używać z png/jpg/bmp/tiff.</translation>
    </message>
    <message>
        <source>Failed to reduce the sprite sheet %1 to 256 colours.</source>
        <translation>Nie można zredukować sprite sheetu %1 do 256 kolorów.</translation>
    </message>
    <message>
        <source>Writing pngs with pngOptLevel &gt; 3 might take some time...</source>
        <extracomment>pngOptLevel is the name of the PNG optimisation level setting; keep it</extracomment>
        <translation>Zapis plików PNG z pngOptLevel &gt; 3 może chwilę potrwać...</translation>
    </message>
    <message>
        <source>ImageExporterUniversal can&apos;t write that format.</source>
        <translation>ImageExporterUniversal nie potrafi zapisać tego formatu.</translation>
    </message>
</context>
<context>
    <name>ImageLoader</name>
    <message>
        <source>%1: Unknown file type</source>
        <translation>%1: nieznany typ pliku</translation>
    </message>
    <message>
        <source>%1: Can&apos;t read this file type</source>
        <translation>%1: nie można odczytać tego typu pliku</translation>
    </message>
</context>
<context>
    <name>KtxReader</name>
    <message>
        <source>%1: Unknown file format</source>
        <translation>%1: nieznany format pliku</translation>
    </message>
    <message>
        <source>%1: Failed to load file</source>
        <translation>%1: nie można wczytać pliku</translation>
    </message>
</context>
<context>
    <name>PKMLoaderPlugin</name>
    <message>
        <source>%1: Unsupported pkm file format.</source>
        <translation>%1: nieobsługiwany format pliku PKM.</translation>
    </message>
    <message>
        <source>Failed to load image: %1 (Not a PKM file)</source>
        <translation>Nie można wczytać obrazu: %1 (to nie jest plik PKM)</translation>
    </message>
    <message>
        <source>%1: Invalid PKM data</source>
        <translation>%1: nieprawidłowe dane PKM</translation>
    </message>
    <message>
        <source>%1: Failed to read file</source>
        <translation>%1: nie można odczytać pliku</translation>
    </message>
    <message>
        <source>%1: Invalid pkm header size</source>
        <translation>%1: nieprawidłowy rozmiar nagłówka PKM</translation>
    </message>
</context>
<context>
    <name>PSDLoaderPlugin</name>
    <message>
        <source>Failed to load image: %1</source>
        <translation>Nie można wczytać obrazu: %1</translation>
    </message>
    <message>
        <source>Out of memory while loading psd file: %1</source>
        <translation>Brak pamięci podczas wczytywania pliku PSD: %1</translation>
    </message>
    <message>
        <source>Failed to open psd file: %1</source>
        <translation>Nie można otworzyć pliku PSD: %1</translation>
    </message>
</context>
<context>
    <name>PropertyByteArray</name>
    <message>
        <source>byte delta is corrupt: it does not decompress</source>
        <translation>delta bajtów jest uszkodzona: nie daje się rozpakować</translation>
    </message>
</context>
<context>
    <name>PropertyDescription</name>
    <message>
        <source>property &apos;%1&apos; already exists in preset &apos;%2&apos;</source>
        <translation>właściwość &apos;%1&apos; już istnieje w ustawieniu wstępnym &apos;%2&apos;</translation>
    </message>
    <message>
        <source>property &apos;%1&apos; does not exist in preset &apos;%2&apos;</source>
        <translation>właściwość &apos;%1&apos; nie istnieje w ustawieniu wstępnym &apos;%2&apos;</translation>
    </message>
</context>
<context>
    <name>PropertyEdit</name>
    <message>
        <source>multiple values</source>
        <extracomment>Shown in a field when the selected items hold different values</extracomment>
        <translation>wiele wartości</translation>
    </message>
    <message>
        <source>&apos;%1&apos; change</source>
        <extracomment>Undo menu entry; %1 is the name of the changed setting</extracomment>
        <translation>Zmiana &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>PropertyFilenameEdit</name>
    <message>
        <source>Select %1</source>
        <extracomment>File dialog title; %1 is the name of a setting, e.g. &quot;Texture file&quot;</extracomment>
        <translation>%1: wybierz</translation>
    </message>
</context>
<context>
    <name>PropertyPresetCollection</name>
    <message>
        <source>cannot add unnamed property preset to collection &apos;%1&apos;</source>
        <translation>nie można dodać nienazwanego ustawienia wstępnego do kolekcji &apos;%1&apos;</translation>
    </message>
    <message>
        <source>property preset &apos;%1&apos; already exists in &apos;%2&apos;</source>
        <extracomment>%1 is the name of a preset, %2 the internal name of its type</extracomment>
        <translation>ustawienie wstępne &apos;%1&apos; już istnieje w &apos;%2&apos;</translation>
    </message>
    <message>
        <source>property preset &apos;%1&apos; not found in &apos;%2&apos;</source>
        <extracomment>%1 is the name of a preset, %2 the internal name of its type</extracomment>
        <translation>nie znaleziono ustawienia wstępnego &apos;%1&apos; w &apos;%2&apos;</translation>
    </message>
</context>
<context>
    <name>PropertyReference</name>
    <message>
        <source>reference property may not be set to NULL</source>
        <translation>właściwość referencyjna nie może mieć wartości NULL</translation>
    </message>
    <message>
        <source>cannot assign type &apos;%1&apos; to reference property of type &apos;%2&apos;</source>
        <extracomment>%1 and %2 are internal names of preset types</extracomment>
        <translation>nie można przypisać typu &apos;%1&apos; do właściwości referencyjnej typu &apos;%2&apos;</translation>
    </message>
</context>
<context>
    <name>PropertyReferenceEdit</name>
    <message>
        <source>(custom settings)</source>
        <extracomment>Last entry in a list of presets: the settings match no preset</extracomment>
        <translation>(ustawienia własne)</translation>
    </message>
    <message>
        <source>customize preset</source>
        <extracomment>Undo menu entry</extracomment>
        <translation>dostosuj ustawienie wstępne</translation>
    </message>
</context>
<context>
    <name>PublishTransaction</name>
    <message>
        <source>Another publish of these outputs is under way (%1 is locked)</source>
        <extracomment>%1 is the path of the lock file of the output folder</extracomment>
        <translation>Trwa już inna publikacja tych plików wyjściowych (%1 jest zablokowany)</translation>
    </message>
    <message>
        <source>The output folder %1 cannot be written: %2</source>
        <extracomment>%1 is a folder path, %2 the system&apos;s error message</extracomment>
        <translation>Nie można zapisywać w folderze wyjściowym %1: %2</translation>
    </message>
    <message>
        <source>Cannot keep the publish&apos;s journal in %1: another file has that name</source>
        <extracomment>%1 is the path where the publish keeps its journal, which another file has</extracomment>
        <translation>Nie można przechowywać rejestru publikacji w %1: inny plik ma tę nazwę</translation>
    </message>
</context>
<context>
    <name>PvrTexLibReader</name>
    <message>
        <source>%1: File not found</source>
        <translation>%1: nie znaleziono pliku</translation>
    </message>
    <message>
        <source>The content-protection key must be exactly 32 hexadecimal digits.</source>
        <translation>Klucz ochrony zawartości musi składać się z dokładnie 32 cyfr szesnastkowych.</translation>
    </message>
    <message>
        <source>Failed to load image: %1 (Illegal file header)</source>
        <translation>Nie można wczytać obrazu: %1 (nieprawidłowy nagłówek pliku)</translation>
    </message>
    <message>
        <source>%1: Image is encrypted, key required</source>
        <translation>%1: obraz jest zaszyfrowany, wymagany jest klucz</translation>
    </message>
    <message>
        <source>%1: Unknown compression</source>
        <translation>%1: nieznana kompresja</translation>
    </message>
    <message>
        <source>%1: Unsupported ccz version %2</source>
        <translation>%1: nieobsługiwana wersja ccz %2</translation>
    </message>
    <message>
        <source>%1: Invalid encryption key</source>
        <translation>%1: nieprawidłowy klucz szyfrowania</translation>
    </message>
    <message>
        <source>%1: Failed to decompress ccz data</source>
        <translation>%1: nie można rozpakować danych ccz</translation>
    </message>
    <message>
        <source>%1: Failed to load image</source>
        <translation>%1: nie można wczytać obrazu</translation>
    </message>
    <message>
        <source>%1: Unknown file format</source>
        <translation>%1: nieznany format pliku</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>Failed to write file %1</source>
        <translation>Nie można zapisać pliku %1</translation>
    </message>
    <message>
        <source>Scaled sprite exceeds maximum texture size</source>
        <translation>Przeskalowany sprite przekracza maksymalny rozmiar tekstury</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>preset collection of type &apos;%1&apos; already exists</source>
        <translation>kolekcja ustawień wstępnych typu &apos;%1&apos; już istnieje</translation>
    </message>
    <message>
        <source>&lt;key&gt; missing</source>
        <translation>Brak &lt;key&gt;</translation>
    </message>
    <message>
        <source>Invalid pixel format for quant_linear</source>
        <translation>Nieprawidłowy format pikseli dla quant_linear</translation>
    </message>
    <message>
        <source>&lt;key&gt; missing in &lt;dict&gt;</source>
        <translation>Brak &lt;key&gt; w &lt;dict&gt;</translation>
    </message>
    <message>
        <source>&lt;date&gt; not yet supported</source>
        <translation>&lt;date&gt; nie jest jeszcze obsługiwane</translation>
    </message>
    <message>
        <source>Unknown element type &lt;%1&gt;</source>
        <translation>Nieznany typ elementu &lt;%1&gt;</translation>
    </message>
    <message>
        <source>No &lt;plist&gt; element found at the top-level of the XML file!</source>
        <translation>Nie znaleziono elementu &lt;plist&gt; na najwyższym poziomie pliku XML!</translation>
    </message>
    <message>
        <source>Unknown format for export : %1 (%2)</source>
        <translation>Nieznany format eksportu: %1 (%2)</translation>
    </message>
    <message>
        <source>cannot add property to list (expected item tag &apos;%1&apos;): wrong type</source>
        <translation>nie można dodać właściwości do listy (oczekiwany znacznik elementu &apos;%1&apos;): zły typ</translation>
    </message>
    <message>
        <source>element at index %1 in list (expected item tag &apos;%2&apos;) has wrong type</source>
        <extracomment>%1 is a position in the list (from 0), %2 an XML element name</extracomment>
        <translation>element o indeksie %1 na liście (oczekiwany znacznik elementu &apos;%2&apos;) ma zły typ</translation>
    </message>
    <message>
        <source>property &apos;%1&apos; already exists in struct &apos;%2&apos;</source>
        <translation>właściwość &apos;%1&apos; już istnieje w strukturze &apos;%2&apos;</translation>
    </message>
    <message>
        <source>requested undefined property &apos;%1&apos;</source>
        <translation>zażądano niezdefiniowanej właściwości &apos;%1&apos;</translation>
    </message>
    <message>
        <source>requested property &apos;%1&apos; has wrong type</source>
        <translation>żądana właściwość &apos;%1&apos; ma zły typ</translation>
    </message>
    <message>
        <source>No &lt;data&gt; element found at the top-level of the file (%1)!</source>
        <extracomment>%1 is the name of the XML element found instead; keep &lt;data&gt; as it is</extracomment>
        <translation>Nie znaleziono elementu &lt;data&gt; na najwyższym poziomie pliku (%1)!</translation>
    </message>
    <message>
        <source>Trying to parse a node of type %1 as %2 (line %3)</source>
        <extracomment>%1 is the XML element found, %2 the one expected, %3 a line number in the file</extracomment>
        <translation>Nie można odczytać węzła typu %1 jako %2 (wiersz %3)</translation>
    </message>
    <message>
        <source>invalid content in &lt;point_f&gt;</source>
        <translation>nieprawidłowa zawartość w &lt;point_f&gt;</translation>
    </message>
    <message>
        <source>invalid content in &lt;rect&gt;</source>
        <translation>nieprawidłowa zawartość w &lt;rect&gt;</translation>
    </message>
    <message>
        <source>&lt;key&gt; missing in &lt;QSize&gt;</source>
        <translation>Brak &lt;key&gt; w &lt;QSize&gt;</translation>
    </message>
    <message>
        <source>Trying to parse node of enum type %1 as %2 (line %3)</source>
        <extracomment>%1 is the enumeration type named in the file, %2 the one expected, %3 a line number in the file</extracomment>
        <translation>Nie można odczytać węzła typu wyliczeniowego %1 jako %2 (wiersz %3)</translation>
    </message>
    <message>
        <source>Trying to parse a node of type %1 as %2</source>
        <extracomment>%1 is the XML element found, %2 the name of the data type expected</extracomment>
        <translation>Nie można odczytać węzła typu %1 jako %2</translation>
    </message>
    <message>
        <source>&lt;key&gt; missing in &lt;struct&gt;</source>
        <translation>Brak &lt;key&gt; w &lt;struct&gt;</translation>
    </message>
    <message>
        <source>property editor: type conflict in multi-selection&apos;</source>
        <translation>edytor właściwości: konflikt typów w zaznaczeniu wielokrotnym&apos;</translation>
    </message>
</context>
<context>
    <name>QtFallbackLoaderPlugin</name>
    <message>
        <source>Failed to open file: %1</source>
        <translation>Nie można otworzyć pliku: %1</translation>
    </message>
    <message>
        <source>%1: Broken PNG file: chunk %2 runs past the end of the file</source>
        <extracomment>%2 is the four-letter name of a PNG chunk, such as IDAT</extracomment>
        <translation>%1: uszkodzony plik PNG: fragment %2 wykracza poza koniec pliku</translation>
    </message>
    <message>
        <source>Failed to load image: %1</source>
        <translation>Nie można wczytać obrazu: %1</translation>
    </message>
</context>
<context>
    <name>TGALoaderPlugin</name>
    <message>
        <source>%1: Failed to decode TGA data</source>
        <translation>%1: nie można zdekodować danych TGA</translation>
    </message>
    <message>
        <source>%1: Illegal image size %2 x %3</source>
        <translation>%1: nieprawidłowy rozmiar obrazu %2 x %3</translation>
    </message>
    <message>
        <source>%1: Illegal colour map (the file ends inside it)</source>
        <translation>%1: nieprawidłowa paleta kolorów (plik kończy się w jej obrębie)</translation>
    </message>
    <message>
        <source>%1: Illegal image data (the file ends before the image does)</source>
        <translation>%1: nieprawidłowe dane obrazu (plik kończy się przed końcem obrazu)</translation>
    </message>
    <message>
        <source>Out of memory while loading tga file</source>
        <translation>Brak pamięci podczas wczytywania pliku TGA</translation>
    </message>
    <message>
        <source>%1: Illegal colour-map index %2</source>
        <translation>%1: nieprawidłowy indeks palety %2</translation>
    </message>
    <message>
        <source>%1: Illegal run-length packet (it runs past the end of the image)</source>
        <translation>%1: nieprawidłowy pakiet RLE (wykracza poza koniec obrazu)</translation>
    </message>
    <message>
        <source>%1: Failed to open file for reading</source>
        <translation>%1: nie można otworzyć pliku do odczytu</translation>
    </message>
</context>
<context>
    <name>UpdateFeed</name>
    <message>
        <source>Update check failed</source>
        <translation>Sprawdzanie aktualizacji nie powiodło się</translation>
    </message>
    <message>
        <source>Can&apos;t read app cast feed. (No XML)</source>
        <translation>Nie można odczytać kanału aktualizacji. (Brak XML)</translation>
    </message>
    <message>
        <source>Can&apos;t read app cast feed. (Not RSS)</source>
        <translation>Nie można odczytać kanału aktualizacji. (Brak RSS)</translation>
    </message>
    <message>
        <source>Can&apos;t read app cast feed. (No channel found)</source>
        <translation>Nie można odczytać kanału aktualizacji. (Nie znaleziono kanału)</translation>
    </message>
    <message>
        <source>No new updates available</source>
        <translation>Brak nowych aktualizacji</translation>
    </message>
    <message>
        <source>There are no new updates available for %1</source>
        <extracomment>%1 is the application name</extracomment>
        <translation>Brak nowych aktualizacji dla %1</translation>
    </message>
</context>
<context>
    <name>UpdaterDialog</name>
    <message>
        <source>A newer version of %1 is available!</source>
        <extracomment>%1 is the application name</extracomment>
        <translation>Dostępna jest nowsza wersja %1!</translation>
    </message>
    <message>
        <source>%1 %2 is now available - you have %3. Would you like to download it now?</source>
        <extracomment>%1 is the application name, %2 the new version, %3 the installed version</extracomment>
        <translation>%1 %2 jest już dostępny – masz %3. Czy pobrać go teraz?</translation>
    </message>
    <message>
        <source>New version available</source>
        <translation>Dostępna nowa wersja</translation>
    </message>
    <message>
        <source>Release Notes:</source>
        <translation>Informacje o wydaniu:</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Pomiń tę wersję</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>Przypomnij później</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>Zainstaluj aktualizację</translation>
    </message>
</context>
<context>
    <name>WebpLoaderPlugin</name>
    <message>
        <source>Failed to decode webp data: %1</source>
        <translation>Nie można zdekodować danych WebP: %1</translation>
    </message>
    <message>
        <source>Failed to open file %1</source>
        <translation>Nie można otworzyć pliku %1</translation>
    </message>
</context>
<context>
    <name>WorkerPool</name>
    <message>
        <source>Could not start a worker thread: %1</source>
        <translation>Nie można uruchomić wątku roboczego: %1</translation>
    </message>
</context>
<context>
    <name>XmlNestingCheck</name>
    <message>
        <source>The XML elements are nested more than %1 levels deep.</source>
        <extracomment>%1 is the greatest number of levels accepted</extracomment>
        <translation>Elementy XML są zagnieżdżone na więcej niż %1 poziomów.</translation>
    </message>
</context>
<context>
    <name>ZoomWidget</name>
    <message>
        <source>Zoom:</source>
        <translation>Powiększenie:</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Pomniejsz</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Powiększ</translation>
    </message>
    <message>
        <source>Zoom 1:1</source>
        <extracomment>Button: shows the sheet at its actual size</extracomment>
        <translation>Powiększenie 1:1</translation>
    </message>
    <message>
        <source>Zoom Fit</source>
        <extracomment>Button: zooms so the whole sheet fits the view</extracomment>
        <translation>Dopasuj</translation>
    </message>
    <message>
        <source>Auto Zoom</source>
        <extracomment>Check box: keeps the whole sheet fitted into the view</extracomment>
        <translation>Auto-powiększenie</translation>
    </message>
    <message>
        <source>Zoom</source>
        <extracomment>Heading in the tooltip that lists the zoom shortcuts</extracomment>
        <translation>Powiększenie</translation>
    </message>
    <message>
        <source>in</source>
        <extracomment>Zoom shortcuts tooltip: what Ctrl + does (zoom in)</extracomment>
        <translation>powiększ</translation>
    </message>
    <message>
        <source>out</source>
        <extracomment>Zoom shortcuts tooltip: what Ctrl - does (zoom out)</extracomment>
        <translation>pomniejsz</translation>
    </message>
    <message>
        <source>fit</source>
        <extracomment>Zoom shortcuts tooltip: what Ctrl 0 does (fit the sheet into the view)</extracomment>
        <translation>dopasuj</translation>
    </message>
    <message>
        <source>Wheel</source>
        <extracomment>The mouse wheel, in the key combination Alt+Wheel</extracomment>
        <translation>Kółko</translation>
    </message>
    <message>
        <source>continuous</source>
        <extracomment>Zoom shortcuts tooltip: what Alt+Wheel does (zoom smoothly in and out)</extracomment>
        <translation>płynnie</translation>
    </message>
    <message>
        <source>Pan</source>
        <extracomment>Heading in the tooltip: shortcuts that move (pan) the view</extracomment>
        <translation>Przesuń</translation>
    </message>
    <message>
        <source>Space</source>
        <extracomment>The space bar key, in the combination Space + Drag</extracomment>
        <translation>Spacja</translation>
    </message>
    <message>
        <source>Drag</source>
        <extracomment>Dragging with the mouse, in the combination Space + Drag</extracomment>
        <translation>Przeciągnij</translation>
    </message>
    <message>
        <source>pan view</source>
        <extracomment>Zoom shortcuts tooltip: what Space + Drag does</extracomment>
        <translation>przesuń widok</translation>
    </message>
</context>
</TS>
