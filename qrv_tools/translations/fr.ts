<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>About</name>
    <message>
        <source>About</source>
        <extracomment>Window title of the About box</extracomment>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Sprite sheet packer</source>
        <extracomment>Shown under the program&apos;s name in the About picture</extracomment>
        <translation>Empaqueteur de sprite sheets</translation>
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
        <translation>Le processeur de cet ordinateur ne prend pas en charge le jeu d&apos;instructions AVX2, nécessaire pour lire et écrire les textures ASTC.</translation>
    </message>
</context>
<context>
    <name>AstcFileReader</name>
    <message>
        <source>Unsupported ASTC block dimensions: %1x%2</source>
        <translation>Dimensions de bloc ASTC non prises en charge : %1x%2</translation>
    </message>
    <message>
        <source>%1: Failed to open ASTC file</source>
        <translation>%1 : impossible d&apos;ouvrir le fichier ASTC</translation>
    </message>
    <message>
        <source>%1: File too small to be a valid ASTC file</source>
        <translation>%1 : fichier trop petit pour être un fichier ASTC valide</translation>
    </message>
    <message>
        <source>%1: Invalid ASTC magic number</source>
        <translation>%1 : nombre magique ASTC non valide</translation>
    </message>
</context>
<context>
    <name>AutoUpdater</name>
    <message>
        <source>Failed to start update</source>
        <translation>Impossible de lancer la mise à jour</translation>
    </message>
    <message>
        <source>Failed to start:
%1</source>
        <extracomment>%1 is the path of the downloaded installer</extracomment>
        <translation>Échec du lancement :
%1</translation>
    </message>
</context>
<context>
    <name>BasisFileReader</name>
    <message>
        <source>%1: Failed to open file for reading</source>
        <translation>%1 : impossible d&apos;ouvrir le fichier en lecture</translation>
    </message>
    <message>
        <source>%1: Invalid .basis file header</source>
        <translation>%1 : en-tête de fichier .basis non valide</translation>
    </message>
    <message>
        <source>%1: Failed to transcode image: %2</source>
        <translation>%1 : impossible de transcoder l&apos;image : %2</translation>
    </message>
</context>
<context>
    <name>BasisUniversalTool</name>
    <message>
        <source>Failed to create a temporary folder for Basis Universal: %1</source>
        <translation>Impossible de créer un dossier temporaire pour Basis Universal : %1</translation>
    </message>
    <message>
        <source>Failed to write the Basis Universal input file in %1</source>
        <translation>Impossible d&apos;écrire le fichier d&apos;entrée de Basis Universal dans %1</translation>
    </message>
    <message>
        <source>Basis transcoding failed with error code %1</source>
        <translation>Le transcodage Basis a échoué avec le code d&apos;erreur %1</translation>
    </message>
    <message>
        <source>Basis transcoding failed: the tool unpacked no image</source>
        <translation>Le transcodage Basis a échoué : l&apos;outil n&apos;a extrait aucune image</translation>
    </message>
</context>
<context>
    <name>DesktopInteraction</name>
    <message>
        <source>Reveal in File Manager</source>
        <translation>Afficher dans le gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>Open address</source>
        <extracomment>Title of the message shown when no program opened a web address</extracomment>
        <translation>Ouvrir l&apos;adresse</translation>
    </message>
    <message>
        <source>No program on this system opened the address.</source>
        <translation>Aucun programme de ce système n&apos;a ouvert l&apos;adresse.</translation>
    </message>
    <message>
        <source>Copy it into a web browser:</source>
        <translation>Copiez-la dans un navigateur web :</translation>
    </message>
</context>
<context>
    <name>DomHelper</name>
    <message>
        <source>Can&apos;t read %1</source>
        <translation>Impossible de lire %1</translation>
    </message>
    <message>
        <source>Can&apos;t read %1: (%2,%3) %4 </source>
        <extracomment>%1 is a file path, %2 a line and %3 a column in it, %4 the XML parser&apos;s message</extracomment>
        <translation>Impossible de lire %1 : (%2,%3) %4 </translation>
    </message>
    <message>
        <source>Missing value &lt;%1&gt; as subelement of %2</source>
        <extracomment>%1 is an XML element name, %2 the path of the element that lacks it</extracomment>
        <translation>Valeur &lt;%1&gt; manquante comme sous-élément de %2</translation>
    </message>
    <message>
        <source>Illegal value for %1: %2, expected bool (yes,no,true,false,0,1)</source>
        <extracomment>%1 is an XML element name, %2 the value found; keep the accepted values in brackets as they are</extracomment>
        <translation>Valeur non valide pour %1 : %2, booléen attendu (yes,no,true,false,0,1)</translation>
    </message>
    <message>
        <source>Illegal value for %1: %2, expected int</source>
        <extracomment>%1 is an XML element name, %2 the value found; &quot;int&quot; is a whole number</extracomment>
        <translation>Valeur non valide pour %1 : %2, entier attendu</translation>
    </message>
    <message>
        <source>Illegal value for %1: %2, expected float</source>
        <extracomment>%1 is an XML element name, %2 the value found; &quot;float&quot; is a decimal number</extracomment>
        <translation>Valeur non valide pour %1 : %2, nombre à virgule attendu</translation>
    </message>
    <message>
        <source>Content of &lt;%1&gt; may not be empty</source>
        <extracomment>%1 is an XML element name</extracomment>
        <translation>Le contenu de &lt;%1&gt; ne doit pas être vide</translation>
    </message>
</context>
<context>
    <name>DownloadDialog</name>
    <message>
        <source>Downloading %1</source>
        <extracomment>Window title; %1 is the application name</extracomment>
        <translation>Téléchargement de %1</translation>
    </message>
    <message>
        <source>Downloading</source>
        <extracomment>Label above the progress bar of a download</extracomment>
        <translation>Téléchargement</translation>
    </message>
    <message>
        <source>Abort</source>
        <extracomment>Button: stops the download</extracomment>
        <translation>Interrompre</translation>
    </message>
    <message>
        <source>Downloading update</source>
        <translation>Téléchargement de la mise à jour</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Échec du téléchargement</translation>
    </message>
    <message>
        <source>Too many redirects.</source>
        <translation>Trop de redirections.</translation>
    </message>
    <message>
        <source>Failed to verify download</source>
        <translation>Impossible de vérifier le téléchargement</translation>
    </message>
    <message>
        <source>The downloaded update could not be verified and was not saved. Please try again later. If this keeps happening, please contact our support: %1</source>
        <extracomment>%1 is the web address of the support page</extracomment>
        <translation>La mise à jour téléchargée n&apos;a pas pu être vérifiée et n&apos;a pas été enregistrée. Veuillez réessayer plus tard. Si le problème persiste, contactez notre support : %1</translation>
    </message>
    <message>
        <source>Failed to save update</source>
        <translation>Impossible d&apos;enregistrer la mise à jour</translation>
    </message>
    <message>
        <source>Failed to write update to %1</source>
        <extracomment>%1 is a file path</extracomment>
        <translation>Impossible d&apos;écrire la mise à jour dans %1</translation>
    </message>
</context>
<context>
    <name>Ed25519</name>
    <message>
        <source>Failed to initialise the signature library.</source>
        <translation>Impossible d&apos;initialiser la bibliothèque de signature.</translation>
    </message>
    <message>
        <source>Failed to create ED25529 seed.</source>
        <translation>Impossible de créer la graine ED25529.</translation>
    </message>
    <message>
        <source>Private key does not match the public key</source>
        <translation>La clé privée ne correspond pas à la clé publique</translation>
    </message>
</context>
<context>
    <name>FeedbackDialog</name>
    <message>
        <source>Feedback</source>
        <extracomment>Window title of the feedback dialog (a noun)</extracomment>
        <translation>Avis</translation>
    </message>
    <message>
        <source>By clicking &quot;Send&quot; you agree that the data entered above, together with the application name and version, the operating system%1, is sent to us over an encrypted connection and stored to answer your request, as our &lt;a href=&apos;%2&apos;&gt;privacy policy&lt;/a&gt; describes. You can withdraw this consent at any time for the future.</source>
        <extracomment>%1 is empty or more items sent, each after a comma (e.g. &quot;, exporter&quot;); %2 is the web address of the privacy policy</extracomment>
        <translation>En cliquant sur « Envoyer », vous acceptez que les données saisies ci-dessus, accompagnées du nom et de la version de l&apos;application et du système d&apos;exploitation%1, nous soient envoyées par une connexion chiffrée et conservées pour répondre à votre demande, comme le décrit notre &lt;a href=&apos;%2&apos;&gt;politique de confidentialité&lt;/a&gt;. Vous pouvez retirer ce consentement à tout moment pour l&apos;avenir.</translation>
    </message>
    <message>
        <source>Send</source>
        <extracomment>Button: sends the message</extracomment>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>What do you like, what can we do better?</source>
        <translation>Qu&apos;est-ce qui vous plaît, que pouvons-nous améliorer ?</translation>
    </message>
    <message>
        <source>Quick Feedback</source>
        <translation>Avis rapide</translation>
    </message>
    <message>
        <source>Topic:</source>
        <extracomment>Label of a one-line field: the subject of the message</extracomment>
        <translation>Sujet :</translation>
    </message>
    <message>
        <source>Your question:</source>
        <translation>Votre question :</translation>
    </message>
    <message>
        <source>Have you checked our &lt;a href=&apos;%1&apos;&gt;knowledge base&lt;/a&gt;?</source>
        <translation>Avez-vous consulté notre &lt;a href=&apos;%1&apos;&gt;base de connaissances&lt;/a&gt; ?</translation>
    </message>
    <message>
        <source>Support Question</source>
        <translation>Question au support</translation>
    </message>
    <message>
        <source>What feature would you like to see added or improved?</source>
        <translation>Quelle fonction aimeriez-vous voir ajoutée ou améliorée ?</translation>
    </message>
    <message>
        <source>How important is this to you?</source>
        <translation>Quelle importance cela a-t-il pour vous ?</translation>
    </message>
    <message>
        <source>Nice to have</source>
        <extracomment>An answer to &quot;How important is this to you?&quot; (a requested feature)</extracomment>
        <translation>Ce serait bien</translation>
    </message>
    <message>
        <source>Very important</source>
        <extracomment>An answer to &quot;How important is this to you?&quot; (a requested feature)</extracomment>
        <translation>Très important</translation>
    </message>
    <message>
        <source>Deal breaker</source>
        <extracomment>An answer to &quot;How important is this to you?&quot;: without the feature the product is of no use to the user</extracomment>
        <translation>Indispensable</translation>
    </message>
    <message>
        <source>Feature Request</source>
        <extracomment>Tab title in the feedback dialog (a noun)</extracomment>
        <translation>Demande de fonctionnalité</translation>
    </message>
    <message>
        <source>What did you expect to happen? What happened instead?</source>
        <translation>À quoi vous attendiez-vous ? Que s&apos;est-il passé à la place ?</translation>
    </message>
    <message>
        <source>What steps will reproduce this problem?</source>
        <translation>Quelles étapes reproduisent ce problème ?</translation>
    </message>
    <message>
        <source>This is a critical bug</source>
        <translation>C&apos;est un bogue critique</translation>
    </message>
    <message>
        <source>Bug Report</source>
        <translation>Rapport de bogue</translation>
    </message>
    <message>
        <source>%1 crash reporter</source>
        <extracomment>Window title; %1 is the application name</extracomment>
        <translation>Rapport de plantage de %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sorry, %1 crashed!&lt;/b&gt;&lt;br&gt;&lt;br&gt;Please describe what you did just before the crash. (optional)</source>
        <extracomment>%1 is the application name</extracomment>
        <translation>&lt;b&gt;Désolé, %1 a planté !&lt;/b&gt;&lt;br&gt;&lt;br&gt;Décrivez ce que vous faisiez juste avant le plantage. (facultatif)</translation>
    </message>
    <message>
        <source>You are sending the following information:</source>
        <translation>Vous envoyez les informations suivantes :</translation>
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
        <translation>Rapport de plantage compressé (taille %1 ko)

Contenu :
  - le signal et l&apos;adresse fautive
  - la pile d&apos;appels du thread planté (bibliothèque et décalage de chaque trame)
  - les bibliothèques chargées
  - la version du programme
Ne contient ni données de projet ni mémoire du processus !
</translation>
    </message>
    <message>
        <source>Your &amp;email:</source>
        <translation>Votre &amp;e-mail :</translation>
    </message>
    <message>
        <source>Optional: so we can tell you when it&apos;s fixed</source>
        <translation>Facultatif : pour vous prévenir quand ce sera corrigé</translation>
    </message>
    <message>
        <source>Required: we answer by email</source>
        <translation>Obligatoire : nous répondons par e-mail</translation>
    </message>
    <message>
        <source>Optional: so we can ask follow-up questions</source>
        <translation>Facultatif : pour vous poser des questions complémentaires</translation>
    </message>
    <message>
        <source>Optional</source>
        <extracomment>Placeholder text of the email address field</extracomment>
        <translation>Facultatif</translation>
    </message>
    <message>
        <source>Please enter a valid email address:</source>
        <translation>Veuillez saisir une adresse e-mail valide :</translation>
    </message>
    <message>
        <source>Please enter a valid email address or leave the field empty:</source>
        <translation>Veuillez saisir une adresse e-mail valide ou laisser le champ vide :</translation>
    </message>
    <message>
        <source>Sending feedback</source>
        <translation>Envoi de l&apos;avis</translation>
    </message>
    <message>
        <source>Sending feedback...</source>
        <translation>Envoi de l&apos;avis...</translation>
    </message>
    <message>
        <source>The feedback service redirected to another address: %1</source>
        <extracomment>%1 is a web address</extracomment>
        <translation>Le service d&apos;avis a redirigé vers une autre adresse : %1</translation>
    </message>
    <message>
        <source>Message sent</source>
        <translation>Message envoyé</translation>
    </message>
    <message>
        <source>Thank you! Your message has been sent.</source>
        <translation>Merci ! Votre message a été envoyé.</translation>
    </message>
    <message>
        <source>Thank you! Your message has been sent.

Replies will go to: %1</source>
        <extracomment>%1 is the email address the user entered</extracomment>
        <translation>Merci ! Votre message a été envoyé.

Les réponses iront à : %1</translation>
    </message>
    <message>
        <source>Sending message failed</source>
        <translation>Échec de l&apos;envoi du message</translation>
    </message>
</context>
<context>
    <name>FileTools</name>
    <message>
        <source>Failed to write %1: %2</source>
        <extracomment>%1 is a file path, %2 the reason (e.g. &quot;Is a folder&quot; or the system&apos;s error message)</extracomment>
        <translation>Impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source>Is a folder</source>
        <extracomment>Reason a file cannot be written: its path names a folder</extracomment>
        <translation>Est un dossier</translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <extracomment>Reason a folder cannot be created; %1 is the path of an existing folder on the way</extracomment>
        <translation>%1 ne peut pas être écrit</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder</source>
        <extracomment>Reason a folder cannot be created; %1 is a path on the way that is a file</extracomment>
        <translation>%1 est un fichier, pas un dossier</translation>
    </message>
    <message>
        <source>Cannot create the folder %1: %2</source>
        <extracomment>%1 is a folder path, %2 the reason</extracomment>
        <translation>Impossible de créer le dossier %1 : %2</translation>
    </message>
    <message>
        <source>Failed to load %1: %2</source>
        <extracomment>%1 is a file path, %2 the system&apos;s reason</extracomment>
        <translation>Impossible de charger %1 : %2</translation>
    </message>
    <message>
        <source>Failed to read %1: %2</source>
        <extracomment>%1 is a file path, %2 the system&apos;s reason</extracomment>
        <translation>Impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>Waiting for a program to read %1</source>
        <extracomment>%1 is the path of a named pipe that the output is written into</extracomment>
        <translation>En attente d’un programme qui lise %1</translation>
    </message>
    <message>
        <source>No program opened the pipe for reading</source>
        <extracomment>Reason a file cannot be written: it is a named pipe that no program opened to read</extracomment>
        <translation>Aucun programme n’a ouvert le tube en lecture</translation>
    </message>
    <message>
        <source>%1 is a link to %2, which does not exist</source>
        <extracomment>Reason a folder cannot be created; %1 is a symbolic link on the way, %2 the missing path it leads to</extracomment>
        <translation>%1 est un lien vers %2, qui n&apos;existe pas</translation>
    </message>
</context>
<context>
    <name>GApplication</name>
    <message>
        <source>Please report to </source>
        <extracomment>The support email address follows the text</extracomment>
        <translation>Veuillez signaler à </translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>Fe&amp;nêtre</translation>
    </message>
    <message>
        <source>&amp;New project</source>
        <translation>&amp;Nouveau projet</translation>
    </message>
    <message>
        <source>Create a new project</source>
        <translation>Créer un nouveau projet</translation>
    </message>
    <message>
        <source>&amp;Open project...</source>
        <translation>&amp;Ouvrir un projet...</translation>
    </message>
    <message>
        <source>Open an existing project</source>
        <translation>Ouvrir un projet existant</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Préférences...</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Exit the application</source>
        <translation>Quitter l&apos;application</translation>
    </message>
    <message>
        <source>&amp;About %1</source>
        <extracomment>Menu command; %1 is the application name</extracomment>
        <translation>À &amp;propos de %1</translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation>Afficher la boîte À propos de l&apos;application</translation>
    </message>
    <message>
        <source>Documentation...</source>
        <translation>Documentation...</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Documentation</translation>
    </message>
    <message>
        <source>Tutorials...</source>
        <translation>Tutoriels...</translation>
    </message>
    <message>
        <source>Tutorials</source>
        <translation>Tutoriels</translation>
    </message>
    <message>
        <source>License Agreements...</source>
        <translation>Contrats de licence...</translation>
    </message>
    <message>
        <source>License Agreements</source>
        <translation>Contrats de licence</translation>
    </message>
    <message>
        <source>Acknowledgements...</source>
        <translation>Remerciements...</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>Remerciements</translation>
    </message>
    <message>
        <source>Send feedback ...</source>
        <translation>Envoyer un avis ...</translation>
    </message>
    <message>
        <source>Send feedback, feature requests, bug reports</source>
        <translation>Envoyer un avis, une demande de fonctionnalité, un rapport de bogue</translation>
    </message>
    <message>
        <source>Feedback</source>
        <extracomment>Short label of the toolbar button that opens the feedback dialog</extracomment>
        <translation>Avis</translation>
    </message>
    <message>
        <source>Check for updates ...</source>
        <translation>Rechercher des mises à jour ...</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Caught unhandled error:&lt;br/&gt;%1&lt;br/&gt;</source>
        <extracomment>%1 is the error message; a line asking to report it follows</extracomment>
        <translation>Erreur non gérée interceptée :&lt;br/&gt;%1&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Caught unhandled exception:&lt;br/&gt;%1&lt;br/&gt;</source>
        <extracomment>%1 is the error message; a line asking to report it follows</extracomment>
        <translation>Exception non gérée interceptée :&lt;br/&gt;%1&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Caught unhandled exception of unknown type. Please report to </source>
        <extracomment>The support email address follows the text</extracomment>
        <translation>Exception non gérée de type inconnu interceptée. Veuillez signaler à </translation>
    </message>
    <message>
        <source>Critical Exception</source>
        <translation>Exception critique</translation>
    </message>
    <message>
        <source>%1 cannot be opened here.</source>
        <translation>%1 ne peut pas être ouvert ici.</translation>
    </message>
    <message>
        <source>Only the file types that the dialog lists open in this window.</source>
        <translation>Seuls les types de fichiers proposés par la boîte de dialogue s&apos;ouvrent dans cette fenêtre.</translation>
    </message>
</context>
<context>
    <name>GBitEditor</name>
    <message>
        <source>Bit&apos;s name</source>
        <extracomment>Column heading above the names of the single bits of a value</extracomment>
        <translation>Nom du bit</translation>
    </message>
    <message>
        <source>All</source>
        <extracomment>Button: sets all bits of the value</extracomment>
        <translation>Tous</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>Button: clears all bits of the value</extracomment>
        <translation>Aucun</translation>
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
        <translation>La valeur ne doit pas être vide</translation>
    </message>
</context>
<context>
    <name>GCoreApplication</name>
    <message>
        <source>Caught unhandled exception! Please report to </source>
        <extracomment>The support email address follows the text</extracomment>
        <translation>Exception non gérée interceptée ! Veuillez signaler à </translation>
    </message>
</context>
<context>
    <name>GDirectoryEdit</name>
    <message>
        <source>Open file selector</source>
        <extracomment>Tooltip of the button beside a file or folder path</extracomment>
        <translation>Ouvrir le sélecteur de fichiers</translation>
    </message>
</context>
<context>
    <name>GDoubleComboBox</name>
    <message>
        <source>Value must be an floating point number</source>
        <translation>La valeur doit être un nombre à virgule flottante</translation>
    </message>
</context>
<context>
    <name>GFileAssociationHandlerXdg</name>
    <message>
        <source>%1 failed: %2</source>
        <extracomment>%1 is the name of a system tool (e.g. xdg-mime), %2 its output or error message</extracomment>
        <translation>Échec de %1 : %2</translation>
    </message>
    <message>
        <source>Not an icon image</source>
        <translation>Pas une image d&apos;icône</translation>
    </message>
</context>
<context>
    <name>GFileDialog</name>
    <message>
        <source>All known types (%1)</source>
        <extracomment>File type filter of a file dialog; %1 is a list of patterns such as *.png *.jpg</extracomment>
        <translation>Tous les types connus (%1)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
</context>
<context>
    <name>GFileNameEdit</name>
    <message>
        <source>Open file selector</source>
        <extracomment>Tooltip of the button beside a file or folder path</extracomment>
        <translation>Ouvrir le sélecteur de fichiers</translation>
    </message>
</context>
<context>
    <name>GFrameworkSelector</name>
    <message>
        <source>Convert</source>
        <extracomment>Button: switches the project to the chosen data format</extracomment>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>Create your own data format...</source>
        <translation>Créer votre propre format de données...</translation>
    </message>
    <message>
        <source>popular</source>
        <extracomment>Heading of a group in the list of data formats (frameworks)</extracomment>
        <translation>populaires</translation>
    </message>
    <message>
        <source>generic</source>
        <extracomment>Heading of a group in the list of data formats: formats not made for one framework</extracomment>
        <translation>génériques</translation>
    </message>
    <message>
        <source>all</source>
        <extracomment>Heading of a group in the list of data formats: every format</extracomment>
        <translation>tous</translation>
    </message>
    <message>
        <source>Convert to framework</source>
        <translation>Convertir vers le framework</translation>
    </message>
    <message>
        <source>&lt;b&gt;Convert to framework:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Convertir vers le framework :&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Search</source>
        <extracomment>Placeholder text of the field that filters the list of data formats</extracomment>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Update project settings to recommended values</source>
        <translation>Appliquer les valeurs recommandées aux réglages du projet</translation>
    </message>
</context>
<context>
    <name>GHelpBox</name>
    <message>
        <source>Ignore in project</source>
        <extracomment>Button: hide this hint in this project only</extracomment>
        <translation>Ignorer dans le projet</translation>
    </message>
    <message>
        <source>Ignore always</source>
        <extracomment>Button: hide this hint in every project</extracomment>
        <translation>Toujours ignorer</translation>
    </message>
    <message>
        <source>Remind me later</source>
        <extracomment>Button: hide this hint now, show it again later</extracomment>
        <translation>Me le rappeler plus tard</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <extracomment>Button: never show this hint again</extracomment>
        <translation>Ne plus afficher</translation>
    </message>
</context>
<context>
    <name>GHexLineEdit</name>
    <message>
        <source>Not a valid hexadecimal value. Allowed characters are 0-9 a-f.</source>
        <translation>Valeur hexadécimale non valide. Caractères autorisés : 0-9 a-f.</translation>
    </message>
    <message>
        <source>The value must consist of %1 hex characters (currently: %2)</source>
        <extracomment>%1 is the number of hexadecimal digits required, %2 the number entered</extracomment>
        <translation>La valeur doit comporter %1 caractères hexadécimaux (actuellement : %2)</translation>
    </message>
    <message>
        <source>Minimum length: %1 hex characters (currently: %2)</source>
        <extracomment>%1 is the least number of hexadecimal digits allowed, %2 the number entered</extracomment>
        <translation>Longueur minimale : %1 caractères hexadécimaux (actuellement : %2)</translation>
    </message>
    <message>
        <source>Maximum length: %1 hex characters (currently: %2)</source>
        <extracomment>%1 is the largest number of hexadecimal digits allowed, %2 the number entered</extracomment>
        <translation>Longueur maximale : %1 caractères hexadécimaux (actuellement : %2)</translation>
    </message>
</context>
<context>
    <name>GIntComboBox</name>
    <message>
        <source>Value must be an integer number</source>
        <translation>La valeur doit être un nombre entier</translation>
    </message>
</context>
<context>
    <name>GListDialog</name>
    <message>
        <source>Dialog</source>
        <extracomment>Default window title, normally replaced by a more specific one</extracomment>
        <translation>Boîte de dialogue</translation>
    </message>
    <message>
        <source>Something happened:</source>
        <translation>Il s&apos;est passé ceci :</translation>
    </message>
</context>
<context>
    <name>GLogServer</name>
    <message>
        <source>Cannot write the log file %1: %2</source>
        <extracomment>%1 is the file named by the environment variable QRV_LOG_FILE, %2 the reason (the system&apos;s error message, or e.g. &quot;Is a folder&quot;)</extracomment>
        <translation>Impossible d&apos;écrire le fichier de journalisation %1 : %2</translation>
    </message>
</context>
<context>
    <name>GMainWindow</name>
    <message>
        <source>&amp;Save project</source>
        <translation>&amp;Enregistrer le projet</translation>
    </message>
    <message>
        <source>Save the project to disk</source>
        <translation>Enregistrer le projet sur le disque</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>Save the project under a new name</source>
        <translation>Enregistrer le projet sous un nouveau nom</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Menu command: closes the project</extracomment>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Close project</source>
        <translation>Fermer le projet</translation>
    </message>
    <message>
        <source>The document has been modified.</source>
        <translation>Le document a été modifié.</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>Voulez-vous enregistrer vos modifications ?</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Enregistrer le projet</translation>
    </message>
    <message>
        <source>Open recent</source>
        <translation>Récents</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>untitled document</source>
        <translation>document sans titre</translation>
    </message>
    <message>
        <source>untitled document %1</source>
        <extracomment>%1 is a number that tells untitled windows apart (2, 3, ...)</extracomment>
        <translation>document sans titre %1</translation>
    </message>
    <message>
        <source>%1 was changed on disk and has been reloaded.</source>
        <translation>%1 a été modifié sur le disque et a été rechargé.</translation>
    </message>
    <message>
        <source>%1 is no longer on disk. Saving writes it again.</source>
        <translation>%1 n&apos;est plus sur le disque. L&apos;enregistrement l&apos;écrira de nouveau.</translation>
    </message>
    <message>
        <source>%1 has been changed on disk.</source>
        <translation>%1 a été modifié sur le disque.</translation>
    </message>
    <message>
        <source>This window has unsaved changes. Reload the file and discard them?</source>
        <translation>Cette fenêtre contient des modifications non enregistrées. Recharger le fichier et les abandonner ?</translation>
    </message>
    <message>
        <source>Reload</source>
        <extracomment>Button: reads the file from disk again and drops the changes made in the window</extracomment>
        <translation>Recharger</translation>
    </message>
    <message>
        <source>Keep my changes</source>
        <translation>Garder mes modifications</translation>
    </message>
    <message>
        <source>%1 has been changed on disk. Saving will ask before overwriting it.</source>
        <translation>%1 a été modifié sur le disque. L&apos;enregistrement demandera avant de l&apos;écraser.</translation>
    </message>
    <message>
        <source>%1 has been changed on disk since this window last read or saved it.</source>
        <translation>%1 a été modifié sur le disque depuis que cette fenêtre l&apos;a lu ou enregistré pour la dernière fois.</translation>
    </message>
    <message>
        <source>Overwrite it with the settings of this window, or reload it and discard the changes made here?</source>
        <translation>L&apos;écraser avec les réglages de cette fenêtre, ou le recharger et abandonner les modifications faites ici ?</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <extracomment>Button: saves the window&apos;s settings over the file changed on disk</extracomment>
        <translation>Écraser</translation>
    </message>
</context>
<context>
    <name>GProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>GProject</name>
    <message>
        <source>preset collection of type &apos;%1&apos; does not exist</source>
        <translation>la collection de préréglages de type &apos;%1&apos; n&apos;existe pas</translation>
    </message>
</context>
<context>
    <name>GPvrTexture</name>
    <message>
        <source>Couldn&apos;t load texture: %1</source>
        <translation>Impossible de charger la texture : %1</translation>
    </message>
    <message>
        <source>Failed to decode texture.</source>
        <translation>Impossible de décoder la texture.</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>Mémoire insuffisante.</translation>
    </message>
</context>
<context>
    <name>GRecentFileWidget</name>
    <message>
        <source>&lt;h3 %1&gt;Open recent project:&lt;/h3&gt;</source>
        <extracomment>%1 is a style attribute of the heading; keep it where it is</extracomment>
        <translation>&lt;h3 %1&gt;Ouvrir un projet récent :&lt;/h3&gt;</translation>
    </message>
</context>
<context>
    <name>GSimpleFilePathEdit</name>
    <message>
        <source>Open file selector</source>
        <extracomment>Tooltip of the button beside a file or folder path</extracomment>
        <translation>Ouvrir le sélecteur de fichiers</translation>
    </message>
</context>
<context>
    <name>GSizeWidget</name>
    <message>
        <source>Size must be a positive integer value</source>
        <translation>La taille doit être un entier positif</translation>
    </message>
</context>
<context>
    <name>GUIntComboBox</name>
    <message>
        <source>Value must be a positive integer number</source>
        <translation>La valeur doit être un nombre entier positif</translation>
    </message>
</context>
<context>
    <name>GValidateButtonIgnoreFile</name>
    <message>
        <source>Ignore in file</source>
        <extracomment>Button: do not show this warning again for this project file</extracomment>
        <translation>Ignorer dans le fichier</translation>
    </message>
</context>
<context>
    <name>GValidateButtonIgnoreGlobal</name>
    <message>
        <source>Ignore always</source>
        <extracomment>Button: never show this warning again, in any project</extracomment>
        <translation>Toujours ignorer</translation>
    </message>
</context>
<context>
    <name>GpuTexture</name>
    <message>
        <source>Encoding %1 textures is not supported.</source>
        <translation>L&apos;encodage des textures %1 n&apos;est pas pris en charge.</translation>
    </message>
    <message>
        <source>Decoding %1 textures is not supported.</source>
        <translation>Le décodage des textures %1 n&apos;est pas pris en charge.</translation>
    </message>
    <message>
        <source>Failed to decode ASTC texture: %1</source>
        <translation>Impossible de décoder la texture ASTC : %1</translation>
    </message>
    <message>
        <source>Invalid Basis Universal data</source>
        <translation>Données Basis Universal non valides</translation>
    </message>
    <message>
        <source>The Basis Universal data holds a %1 x %2 image, not %3 x %4</source>
        <translation>Les données Basis Universal contiennent une image de %1 x %2, et non de %3 x %4</translation>
    </message>
    <message>
        <source>%1: Failed to inflate Zstandard supercompressed data</source>
        <translation>%1 : impossible de décompresser les données supercompressées Zstandard</translation>
    </message>
    <message>
        <source>%1: Unsupported KTX pixel format</source>
        <translation>%1 : format de pixel KTX non pris en charge</translation>
    </message>
    <message>
        <source>%1: Decoding %2 textures is not supported.</source>
        <translation>%1 : le décodage des textures %2 n&apos;est pas pris en charge.</translation>
    </message>
    <message>
        <source>%1: Illegal texture size %2 x %3</source>
        <translation>%1 : taille de texture non valide %2 x %3</translation>
    </message>
    <message>
        <source>%1: Illegal texture header</source>
        <translation>%1 : en-tête de texture non valide</translation>
    </message>
    <message>
        <source>%1: Illegal texture file size</source>
        <translation>%1 : taille de fichier de texture non valide</translation>
    </message>
    <message>
        <source>%1: Illegal texture data size</source>
        <translation>%1 : taille des données de texture non valide</translation>
    </message>
    <message>
        <source>%1: Illegal texture metadata size</source>
        <translation>%1 : taille des métadonnées de texture non valide</translation>
    </message>
    <message>
        <source>%1: Illegal texture metadata</source>
        <translation>%1 : métadonnées de texture non valides</translation>
    </message>
    <message>
        <source>%1: Illegal key/value data</source>
        <translation>%1 : données clé/valeur non valides</translation>
    </message>
    <message>
        <source>%1: Illegal data format descriptor</source>
        <translation>%1 : descripteur de format de données non valide</translation>
    </message>
    <message>
        <source>%1: Illegal supercompression data</source>
        <translation>%1 : données de supercompression non valides</translation>
    </message>
    <message>
        <source>%1: Illegal level index</source>
        <translation>%1 : index des niveaux non valide</translation>
    </message>
    <message>
        <source>%1: Illegal ccz data length</source>
        <translation>%1 : longueur des données ccz non valide</translation>
    </message>
    <message>
        <source>%1: Illegal zipped KTX data</source>
        <translation>%1 : données KTX zippées non valides</translation>
    </message>
    <message>
        <source>Unknown pixel format 0x%1</source>
        <translation>Format de pixel inconnu 0x%1</translation>
    </message>
    <message>
        <source>%1: Unsupported DDS pixel format</source>
        <translation>%1 : format de pixel DDS non pris en charge</translation>
    </message>
</context>
<context>
    <name>GzipData</name>
    <message>
        <source>%1: Failed to decompress gzip stream</source>
        <translation>%1 : impossible de décompresser le flux gzip</translation>
    </message>
</context>
<context>
    <name>ImageExporter</name>
    <message>
        <source>Writing sprite sheet to %1</source>
        <translation>Écriture de la sprite sheet dans %1</translation>
    </message>
    <message>
        <source>Resulting image is empty.</source>
        <translation>L&apos;image obtenue est vide.</translation>
    </message>
    <message>
        <source>Output format not supported by PVR exporter</source>
        <translation>Format de sortie non pris en charge par l&apos;exportateur PVR</translation>
    </message>
    <message>
        <source>Pixel format not supported for selected texture format</source>
        <translation>Format de pixel non pris en charge pour le format de texture choisi</translation>
    </message>
    <message>
        <source>PVRTC requires power-of-two textures. Please set size constraint POT.</source>
        <extracomment>POT (power of two) is a value of the size constraints setting</extracomment>
        <translation>PVRTC exige des textures en puissance de deux. Choisissez la contrainte de taille POT.</translation>
    </message>
    <message>
        <source>Rectangular PVRTC files might not be read on all platforms. Use &apos;force squared&apos; to fix this.</source>
        <extracomment>&apos;force squared&apos; is the name of a layout setting (square textures)</extracomment>
        <translation>Les fichiers PVRTC rectangulaires peuvent ne pas être lus sur toutes les plateformes. Utilisez &apos;force squared&apos; pour y remédier.</translation>
    </message>
    <message>
        <source>PVRTC compression with high quality might take some time...</source>
        <translation>La compression PVRTC de haute qualité peut prendre un certain temps...</translation>
    </message>
    <message>
        <source>ASTC quality level out of range (0...%1).</source>
        <translation>Niveau de qualité ASTC hors plage (0...%1).</translation>
    </message>
    <message>
        <source>BASISU quality level out of range (0...%1).</source>
        <translation>Niveau de qualité BASISU hors plage (0...%1).</translation>
    </message>
    <message>
        <source>ETC1 quality level out of range (0...100).</source>
        <translation>Niveau de qualité ETC1 hors plage (0...100).</translation>
    </message>
    <message>
        <source>ETC2 quality level out of range (0...100).</source>
        <translation>Niveau de qualité ETC2 hors plage (0...100).</translation>
    </message>
    <message>
        <source>This texture format can not be used with png/jpg/bmp/tiff.</source>
        <translation>Ce format de texture ne peut pas être utilisé avec png/jpg/bmp/tiff.</translation>
    </message>
    <message>
        <source>Failed to reduce the sprite sheet %1 to 256 colours.</source>
        <translation>Impossible de réduire la sprite sheet %1 à 256 couleurs.</translation>
    </message>
    <message>
        <source>Writing pngs with pngOptLevel &gt; 3 might take some time...</source>
        <extracomment>pngOptLevel is the name of the PNG optimisation level setting; keep it</extracomment>
        <translation>L&apos;écriture de PNG avec pngOptLevel &gt; 3 peut prendre un certain temps...</translation>
    </message>
    <message>
        <source>ImageExporterUniversal can&apos;t write that format.</source>
        <translation>ImageExporterUniversal ne sait pas écrire ce format.</translation>
    </message>
</context>
<context>
    <name>ImageLoader</name>
    <message>
        <source>%1: Unknown file type</source>
        <translation>%1 : type de fichier inconnu</translation>
    </message>
    <message>
        <source>%1: Can&apos;t read this file type</source>
        <translation>%1 : ce type de fichier ne peut pas être lu</translation>
    </message>
</context>
<context>
    <name>KtxReader</name>
    <message>
        <source>%1: Unknown file format</source>
        <translation>%1 : format de fichier inconnu</translation>
    </message>
    <message>
        <source>%1: Failed to load file</source>
        <translation>%1 : impossible de charger le fichier</translation>
    </message>
</context>
<context>
    <name>PKMLoaderPlugin</name>
    <message>
        <source>%1: Unsupported pkm file format.</source>
        <translation>%1 : format de fichier PKM non pris en charge.</translation>
    </message>
    <message>
        <source>Failed to load image: %1 (Not a PKM file)</source>
        <translation>Impossible de charger l&apos;image : %1 (ce n&apos;est pas un fichier PKM)</translation>
    </message>
    <message>
        <source>%1: Invalid PKM data</source>
        <translation>%1 : données PKM non valides</translation>
    </message>
    <message>
        <source>%1: Failed to read file</source>
        <translation>%1 : impossible de lire le fichier</translation>
    </message>
    <message>
        <source>%1: Invalid pkm header size</source>
        <translation>%1 : taille d&apos;en-tête PKM non valide</translation>
    </message>
</context>
<context>
    <name>PSDLoaderPlugin</name>
    <message>
        <source>Failed to load image: %1</source>
        <translation>Impossible de charger l&apos;image : %1</translation>
    </message>
    <message>
        <source>Out of memory while loading psd file: %1</source>
        <translation>Mémoire insuffisante lors du chargement du fichier PSD : %1</translation>
    </message>
    <message>
        <source>Failed to open psd file: %1</source>
        <translation>Impossible d&apos;ouvrir le fichier PSD : %1</translation>
    </message>
</context>
<context>
    <name>PropertyByteArray</name>
    <message>
        <source>byte delta is corrupt: it does not decompress</source>
        <translation>le delta d&apos;octets est corrompu : il ne se décompresse pas</translation>
    </message>
</context>
<context>
    <name>PropertyDescription</name>
    <message>
        <source>property &apos;%1&apos; already exists in preset &apos;%2&apos;</source>
        <translation>la propriété &apos;%1&apos; existe déjà dans le préréglage &apos;%2&apos;</translation>
    </message>
    <message>
        <source>property &apos;%1&apos; does not exist in preset &apos;%2&apos;</source>
        <translation>la propriété &apos;%1&apos; n&apos;existe pas dans le préréglage &apos;%2&apos;</translation>
    </message>
</context>
<context>
    <name>PropertyEdit</name>
    <message>
        <source>multiple values</source>
        <extracomment>Shown in a field when the selected items hold different values</extracomment>
        <translation>valeurs multiples</translation>
    </message>
    <message>
        <source>&apos;%1&apos; change</source>
        <extracomment>Undo menu entry; %1 is the name of the changed setting</extracomment>
        <translation>Modification de « %1 »</translation>
    </message>
</context>
<context>
    <name>PropertyFilenameEdit</name>
    <message>
        <source>Select %1</source>
        <extracomment>File dialog title; %1 is the name of a setting, e.g. &quot;Texture file&quot;</extracomment>
        <translation>%1 : sélectionner</translation>
    </message>
</context>
<context>
    <name>PropertyPresetCollection</name>
    <message>
        <source>cannot add unnamed property preset to collection &apos;%1&apos;</source>
        <translation>impossible d&apos;ajouter un préréglage sans nom à la collection &apos;%1&apos;</translation>
    </message>
    <message>
        <source>property preset &apos;%1&apos; already exists in &apos;%2&apos;</source>
        <extracomment>%1 is the name of a preset, %2 the internal name of its type</extracomment>
        <translation>le préréglage &apos;%1&apos; existe déjà dans &apos;%2&apos;</translation>
    </message>
    <message>
        <source>property preset &apos;%1&apos; not found in &apos;%2&apos;</source>
        <extracomment>%1 is the name of a preset, %2 the internal name of its type</extracomment>
        <translation>préréglage &apos;%1&apos; introuvable dans &apos;%2&apos;</translation>
    </message>
</context>
<context>
    <name>PropertyReference</name>
    <message>
        <source>reference property may not be set to NULL</source>
        <translation>une propriété de référence ne peut pas valoir NULL</translation>
    </message>
    <message>
        <source>cannot assign type &apos;%1&apos; to reference property of type &apos;%2&apos;</source>
        <extracomment>%1 and %2 are internal names of preset types</extracomment>
        <translation>impossible d&apos;affecter le type &apos;%1&apos; à une propriété de référence de type &apos;%2&apos;</translation>
    </message>
</context>
<context>
    <name>PropertyReferenceEdit</name>
    <message>
        <source>(custom settings)</source>
        <extracomment>Last entry in a list of presets: the settings match no preset</extracomment>
        <translation>(réglages personnalisés)</translation>
    </message>
    <message>
        <source>customize preset</source>
        <extracomment>Undo menu entry</extracomment>
        <translation>personnaliser le préréglage</translation>
    </message>
</context>
<context>
    <name>PublishTransaction</name>
    <message>
        <source>Another publish of these outputs is under way (%1 is locked)</source>
        <extracomment>%1 is the path of the lock file of the output folder</extracomment>
        <translation>Une autre publication de ces sorties est en cours (%1 est verrouillé)</translation>
    </message>
    <message>
        <source>The output folder %1 cannot be written: %2</source>
        <extracomment>%1 is a folder path, %2 the system&apos;s error message</extracomment>
        <translation>Le dossier de sortie %1 ne peut pas être écrit : %2</translation>
    </message>
    <message>
        <source>Cannot keep the publish&apos;s journal in %1: another file has that name</source>
        <extracomment>%1 is the path where the publish keeps its journal, which another file has</extracomment>
        <translation>Impossible de tenir le journal de la publication dans %1 : un autre fichier porte ce nom</translation>
    </message>
</context>
<context>
    <name>PvrTexLibReader</name>
    <message>
        <source>%1: File not found</source>
        <translation>%1 : fichier introuvable</translation>
    </message>
    <message>
        <source>The content-protection key must be exactly 32 hexadecimal digits.</source>
        <translation>La clé de protection du contenu doit comporter exactement 32 chiffres hexadécimaux.</translation>
    </message>
    <message>
        <source>Failed to load image: %1 (Illegal file header)</source>
        <translation>Impossible de charger l&apos;image : %1 (en-tête de fichier non valide)</translation>
    </message>
    <message>
        <source>%1: Image is encrypted, key required</source>
        <translation>%1 : l&apos;image est chiffrée, une clé est requise</translation>
    </message>
    <message>
        <source>%1: Unknown compression</source>
        <translation>%1 : compression inconnue</translation>
    </message>
    <message>
        <source>%1: Unsupported ccz version %2</source>
        <translation>%1 : version ccz %2 non prise en charge</translation>
    </message>
    <message>
        <source>%1: Invalid encryption key</source>
        <translation>%1 : clé de chiffrement non valide</translation>
    </message>
    <message>
        <source>%1: Failed to decompress ccz data</source>
        <translation>%1 : impossible de décompresser les données ccz</translation>
    </message>
    <message>
        <source>%1: Failed to load image</source>
        <translation>%1 : impossible de charger l&apos;image</translation>
    </message>
    <message>
        <source>%1: Unknown file format</source>
        <translation>%1 : format de fichier inconnu</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>Failed to write file %1</source>
        <translation>Impossible d&apos;écrire le fichier %1</translation>
    </message>
    <message>
        <source>Scaled sprite exceeds maximum texture size</source>
        <translation>Le sprite mis à l&apos;échelle dépasse la taille de texture maximale</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>preset collection of type &apos;%1&apos; already exists</source>
        <translation>la collection de préréglages de type &apos;%1&apos; existe déjà</translation>
    </message>
    <message>
        <source>&lt;key&gt; missing</source>
        <translation>&lt;key&gt; manquant</translation>
    </message>
    <message>
        <source>Invalid pixel format for quant_linear</source>
        <translation>Format de pixel non valide pour quant_linear</translation>
    </message>
    <message>
        <source>&lt;key&gt; missing in &lt;dict&gt;</source>
        <translation>&lt;key&gt; manquant dans &lt;dict&gt;</translation>
    </message>
    <message>
        <source>&lt;date&gt; not yet supported</source>
        <translation>&lt;date&gt; pas encore pris en charge</translation>
    </message>
    <message>
        <source>Unknown element type &lt;%1&gt;</source>
        <translation>Type d&apos;élément inconnu &lt;%1&gt;</translation>
    </message>
    <message>
        <source>No &lt;plist&gt; element found at the top-level of the XML file!</source>
        <translation>Aucun élément &lt;plist&gt; trouvé au premier niveau du fichier XML !</translation>
    </message>
    <message>
        <source>Unknown format for export : %1 (%2)</source>
        <translation>Format d&apos;export inconnu : %1 (%2)</translation>
    </message>
    <message>
        <source>cannot add property to list (expected item tag &apos;%1&apos;): wrong type</source>
        <translation>impossible d&apos;ajouter la propriété à la liste (balise d&apos;élément attendue &apos;%1&apos;) : mauvais type</translation>
    </message>
    <message>
        <source>element at index %1 in list (expected item tag &apos;%2&apos;) has wrong type</source>
        <extracomment>%1 is a position in the list (from 0), %2 an XML element name</extracomment>
        <translation>l&apos;élément à l&apos;indice %1 de la liste (balise d&apos;élément attendue &apos;%2&apos;) a un mauvais type</translation>
    </message>
    <message>
        <source>property &apos;%1&apos; already exists in struct &apos;%2&apos;</source>
        <translation>la propriété &apos;%1&apos; existe déjà dans la structure &apos;%2&apos;</translation>
    </message>
    <message>
        <source>requested undefined property &apos;%1&apos;</source>
        <translation>propriété non définie demandée : &apos;%1&apos;</translation>
    </message>
    <message>
        <source>requested property &apos;%1&apos; has wrong type</source>
        <translation>la propriété demandée &apos;%1&apos; a un mauvais type</translation>
    </message>
    <message>
        <source>No &lt;data&gt; element found at the top-level of the file (%1)!</source>
        <extracomment>%1 is the name of the XML element found instead; keep &lt;data&gt; as it is</extracomment>
        <translation>Aucun élément &lt;data&gt; trouvé au premier niveau du fichier (%1) !</translation>
    </message>
    <message>
        <source>Trying to parse a node of type %1 as %2 (line %3)</source>
        <extracomment>%1 is the XML element found, %2 the one expected, %3 a line number in the file</extracomment>
        <translation>Impossible de lire un nœud de type %1 comme %2 (ligne %3)</translation>
    </message>
    <message>
        <source>invalid content in &lt;point_f&gt;</source>
        <translation>contenu non valide dans &lt;point_f&gt;</translation>
    </message>
    <message>
        <source>invalid content in &lt;rect&gt;</source>
        <translation>contenu non valide dans &lt;rect&gt;</translation>
    </message>
    <message>
        <source>&lt;key&gt; missing in &lt;QSize&gt;</source>
        <translation>&lt;key&gt; manquant dans &lt;QSize&gt;</translation>
    </message>
    <message>
        <source>Trying to parse node of enum type %1 as %2 (line %3)</source>
        <extracomment>%1 is the enumeration type named in the file, %2 the one expected, %3 a line number in the file</extracomment>
        <translation>Impossible de lire un nœud de type énuméré %1 comme %2 (ligne %3)</translation>
    </message>
    <message>
        <source>Trying to parse a node of type %1 as %2</source>
        <extracomment>%1 is the XML element found, %2 the name of the data type expected</extracomment>
        <translation>Impossible de lire un nœud de type %1 comme %2</translation>
    </message>
    <message>
        <source>&lt;key&gt; missing in &lt;struct&gt;</source>
        <translation>&lt;key&gt; manquant dans &lt;struct&gt;</translation>
    </message>
    <message>
        <source>property editor: type conflict in multi-selection&apos;</source>
        <translation>éditeur de propriétés : conflit de types dans la sélection multiple&apos;</translation>
    </message>
</context>
<context>
    <name>QtFallbackLoaderPlugin</name>
    <message>
        <source>Failed to open file: %1</source>
        <translation>Impossible d&apos;ouvrir le fichier : %1</translation>
    </message>
    <message>
        <source>%1: Broken PNG file: chunk %2 runs past the end of the file</source>
        <extracomment>%2 is the four-letter name of a PNG chunk, such as IDAT</extracomment>
        <translation>%1 : fichier PNG endommagé : le chunk %2 dépasse la fin du fichier</translation>
    </message>
    <message>
        <source>Failed to load image: %1</source>
        <translation>Impossible de charger l&apos;image : %1</translation>
    </message>
</context>
<context>
    <name>TGALoaderPlugin</name>
    <message>
        <source>%1: Failed to decode TGA data</source>
        <translation>%1 : impossible de décoder les données TGA</translation>
    </message>
    <message>
        <source>%1: Illegal image size %2 x %3</source>
        <translation>%1 : taille d&apos;image non valide %2 x %3</translation>
    </message>
    <message>
        <source>%1: Illegal colour map (the file ends inside it)</source>
        <translation>%1 : palette de couleurs non valide (le fichier se termine au milieu)</translation>
    </message>
    <message>
        <source>%1: Illegal image data (the file ends before the image does)</source>
        <translation>%1 : données d&apos;image non valides (le fichier se termine avant l&apos;image)</translation>
    </message>
    <message>
        <source>Out of memory while loading tga file</source>
        <translation>Mémoire insuffisante lors du chargement du fichier TGA</translation>
    </message>
    <message>
        <source>%1: Illegal colour-map index %2</source>
        <translation>%1 : index de palette non valide %2</translation>
    </message>
    <message>
        <source>%1: Illegal run-length packet (it runs past the end of the image)</source>
        <translation>%1 : paquet RLE non valide (il dépasse la fin de l&apos;image)</translation>
    </message>
    <message>
        <source>%1: Failed to open file for reading</source>
        <translation>%1 : impossible d&apos;ouvrir le fichier en lecture</translation>
    </message>
</context>
<context>
    <name>UpdateFeed</name>
    <message>
        <source>Update check failed</source>
        <translation>Échec de la recherche de mises à jour</translation>
    </message>
    <message>
        <source>Can&apos;t read app cast feed. (No XML)</source>
        <translation>Impossible de lire le flux de mises à jour. (Pas de XML)</translation>
    </message>
    <message>
        <source>Can&apos;t read app cast feed. (Not RSS)</source>
        <translation>Impossible de lire le flux de mises à jour. (Pas de RSS)</translation>
    </message>
    <message>
        <source>Can&apos;t read app cast feed. (No channel found)</source>
        <translation>Impossible de lire le flux de mises à jour. (Aucun canal trouvé)</translation>
    </message>
    <message>
        <source>No new updates available</source>
        <translation>Aucune nouvelle mise à jour disponible</translation>
    </message>
    <message>
        <source>There are no new updates available for %1</source>
        <extracomment>%1 is the application name</extracomment>
        <translation>Aucune nouvelle mise à jour n&apos;est disponible pour %1</translation>
    </message>
</context>
<context>
    <name>UpdaterDialog</name>
    <message>
        <source>A newer version of %1 is available!</source>
        <extracomment>%1 is the application name</extracomment>
        <translation>Une version plus récente de %1 est disponible !</translation>
    </message>
    <message>
        <source>%1 %2 is now available - you have %3. Would you like to download it now?</source>
        <extracomment>%1 is the application name, %2 the new version, %3 the installed version</extracomment>
        <translation>%1 %2 est disponible – vous avez %3. Voulez-vous la télécharger maintenant ?</translation>
    </message>
    <message>
        <source>New version available</source>
        <translation>Nouvelle version disponible</translation>
    </message>
    <message>
        <source>Release Notes:</source>
        <translation>Notes de version :</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Ignorer cette version</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>Me le rappeler plus tard</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>Installer la mise à jour</translation>
    </message>
</context>
<context>
    <name>WebpLoaderPlugin</name>
    <message>
        <source>Failed to decode webp data: %1</source>
        <translation>Impossible de décoder les données WebP : %1</translation>
    </message>
    <message>
        <source>Failed to open file %1</source>
        <translation>Impossible d&apos;ouvrir le fichier %1</translation>
    </message>
</context>
<context>
    <name>WorkerPool</name>
    <message>
        <source>Could not start a worker thread: %1</source>
        <translation>Impossible de démarrer un thread de travail : %1</translation>
    </message>
</context>
<context>
    <name>XmlNestingCheck</name>
    <message>
        <source>The XML elements are nested more than %1 levels deep.</source>
        <extracomment>%1 is the greatest number of levels accepted</extracomment>
        <translation>Les éléments XML sont imbriqués sur plus de %1 niveaux de profondeur.</translation>
    </message>
</context>
<context>
    <name>ZoomWidget</name>
    <message>
        <source>Zoom:</source>
        <translation>Zoom :</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom 1:1</source>
        <extracomment>Button: shows the sheet at its actual size</extracomment>
        <translation>Zoom 1:1</translation>
    </message>
    <message>
        <source>Zoom Fit</source>
        <extracomment>Button: zooms so the whole sheet fits the view</extracomment>
        <translation>Ajuster</translation>
    </message>
    <message>
        <source>Auto Zoom</source>
        <extracomment>Check box: keeps the whole sheet fitted into the view</extracomment>
        <translation>Zoom auto</translation>
    </message>
    <message>
        <source>Zoom</source>
        <extracomment>Heading in the tooltip that lists the zoom shortcuts</extracomment>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>in</source>
        <extracomment>Zoom shortcuts tooltip: what Ctrl + does (zoom in)</extracomment>
        <translation>avant</translation>
    </message>
    <message>
        <source>out</source>
        <extracomment>Zoom shortcuts tooltip: what Ctrl - does (zoom out)</extracomment>
        <translation>arrière</translation>
    </message>
    <message>
        <source>fit</source>
        <extracomment>Zoom shortcuts tooltip: what Ctrl 0 does (fit the sheet into the view)</extracomment>
        <translation>ajuster</translation>
    </message>
    <message>
        <source>Wheel</source>
        <extracomment>The mouse wheel, in the key combination Alt+Wheel</extracomment>
        <translation>Molette</translation>
    </message>
    <message>
        <source>continuous</source>
        <extracomment>Zoom shortcuts tooltip: what Alt+Wheel does (zoom smoothly in and out)</extracomment>
        <translation>continu</translation>
    </message>
    <message>
        <source>Pan</source>
        <extracomment>Heading in the tooltip: shortcuts that move (pan) the view</extracomment>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>Space</source>
        <extracomment>The space bar key, in the combination Space + Drag</extracomment>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Drag</source>
        <extracomment>Dragging with the mouse, in the combination Space + Drag</extracomment>
        <translation>Glisser</translation>
    </message>
    <message>
        <source>pan view</source>
        <extracomment>Zoom shortcuts tooltip: what Space + Drag does</extracomment>
        <translation>déplacer la vue</translation>
    </message>
</context>
</TS>
