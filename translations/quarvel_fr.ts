<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Afficher l&apos;aide sur les options de la ligne de commande.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Afficher l&apos;aide, y compris les options propres à Qt.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Afficher les informations de version.</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[options]</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Utilisation&#xa0;: %1</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options&#xa0;:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Arguments&#xa0;:</translation>
    </message>
</context>
<context>
    <name>TQtDesktop</name>
    <message>
        <source>A video is being converted</source>
        <translation>Une vidéo est en cours de conversion</translation>
    </message>
</context>
<context>
    <name>TXvidForm</name>
    <message>
        <source>Xvid videos (*.avi)|*.avi|All Files|*.*</source>
        <translation>Vidéos Xvid (*.avi)|*.avi|Tous les fichiers|*.*</translation>
    </message>
    <message>
        <source>All support videos|*.avi;*.rm;*.mp4;*.wmv;*.mov|AVI videos (*.avi)|*.avi|WMV videos (*.wmv)|*.wmv|RM videos (*.rm)|*.rm|MP4 videos (*.mp4)|*.mp4|MOV videos (*.mov)|*.mov|All files (*.*)|*.*</source>
        <translation>Toutes les vidéos prises en charge|*.avi;*.rm;*.mp4;*.wmv;*.mov|Vidéos AVI (*.avi)|*.avi|Vidéos WMV (*.wmv)|*.wmv|Vidéos RM (*.rm)|*.rm|Vidéos MP4 (*.mp4)|*.mp4|Vidéos MOV (*.mov)|*.mov|Tous les fichiers (*.*)|*.*</translation>
    </message>
    <message>
        <source>Please input one video file to convert.</source>
        <translation>Veuillez indiquer un fichier vidéo à convertir.</translation>
    </message>
    <message>
        <source>The input video file not exists.</source>
        <translation>Le fichier vidéo d&apos;entrée n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Some needed files missed, you may be need resinatll this software.</source>
        <translation>Des fichiers nécessaires sont absents&#x202f;; vous devrez peut-être réinstaller ce logiciel.</translation>
    </message>
    <message>
        <source>Can&apos;t start convert process.</source>
        <translation>Impossible de lancer le processus de conversion.</translation>
    </message>
    <message>
        <source>Please Select a Output Video Folder</source>
        <translation>Sélectionnez un dossier de sortie pour la vidéo</translation>
    </message>
    <message>
        <source>&amp;Convert</source>
        <translation>&amp;Convertir</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Output Formats</source>
        <translation>Formats de sortie</translation>
    </message>
    <message>
        <source>Xvid File</source>
        <translation>Fichier Xvid</translation>
    </message>
    <message>
        <source>Choose the video file (%1)</source>
        <translation>Choisir le fichier vidéo (%1)</translation>
    </message>
    <message>
        <source>Choose the video file</source>
        <translation>Choisir le fichier vidéo</translation>
    </message>
    <message>
        <source>Files to convert</source>
        <translation>Fichiers à convertir</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>Dossier de sortie</translation>
    </message>
    <message>
        <source>Choose the output folder (%1)</source>
        <translation>Choisir le dossier de sortie (%1)</translation>
    </message>
    <message>
        <source>Choose the output folder</source>
        <translation>Choisir le dossier de sortie</translation>
    </message>
    <message>
        <source>Convert Log</source>
        <translation>Journal de conversion</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Sens</translation>
    </message>
    <message>
        <source>Xvid to Video</source>
        <translation>Xvid → vidéo</translation>
    </message>
    <message>
        <source>Video to Xvid</source>
        <translation>Vidéo → Xvid</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Arrêter</translation>
    </message>
    <message>
        <source>&amp;Open Folder</source>
        <translation>&amp;Dossier</translation>
    </message>
    <message>
        <source>Show the converted file&apos;s folder</source>
        <translation>Afficher le dossier du fichier converti</translation>
    </message>
    <message>
        <source>Not taken: %1 (%2)</source>
        <translation>Non retenu&#xa0;: %1 (%2)</translation>
    </message>
    <message>
        <source>Not taken: %1 (not a file)</source>
        <translation>Non retenu&#xa0;: %1 (pas un fichier)</translation>
    </message>
    <message>
        <source>Not taken: %1 (no such file)</source>
        <translation>Non retenu&#xa0;: %1 (fichier introuvable)</translation>
    </message>
    <message>
        <source>Short: %1% of the input</source>
        <translation>Incomplet&#xa0;: %1&#x202f;% de l&apos;entrée</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrêté</translation>
    </message>
    <message>
        <source>No output</source>
        <translation>Aucune sortie</translation>
    </message>
    <message>
        <source>Conversion stopped</source>
        <translation>Conversion arrêtée</translation>
    </message>
    <message>
        <source>%1 written</source>
        <translation>%1 écrit</translation>
    </message>
    <message>
        <source>Conversion failed</source>
        <translation>Échec de la conversion</translation>
    </message>
    <message>
        <source>Conversion wrote no output</source>
        <translation>La conversion n&apos;a rien écrit</translation>
    </message>
    <message>
        <source>Paused · %1</source>
        <translation>Pause · %1</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Conversion en cours</translation>
    </message>
    <message>
        <source>%1–%2 of %3</source>
        <translation>%1–%2 sur %3</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>When done: do nothing</source>
        <translation>À la fin&#xa0;: ne rien faire</translation>
    </message>
    <message>
        <source>When done: quit Quarvel</source>
        <translation>À la fin&#xa0;: quitter Quarvel</translation>
    </message>
    <message>
        <source>When done: sleep</source>
        <translation>À la fin&#xa0;: mettre en veille</translation>
    </message>
    <message>
        <source>When done: shut down</source>
        <translation>À la fin&#xa0;: éteindre</translation>
    </message>
    <message>
        <source>When done</source>
        <translation>À la fin</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Cancelled: a new conversion has started.</source>
        <translation>Annulé&#xa0;: une nouvelle conversion a commencé.</translation>
    </message>
    <message>
        <source>The computer was asked to sleep.</source>
        <translation>La mise en veille de l&apos;ordinateur a été demandée.</translation>
    </message>
    <message>
        <source>The computer was asked to shut down.</source>
        <translation>L&apos;arrêt de l&apos;ordinateur a été demandé.</translation>
    </message>
    <message>
        <source>Cannot open %1:
the desktop has no program to open it.</source>
        <translation>Impossible d&apos;ouvrir %1&#xa0;:
le bureau n&apos;a aucun programme pour l&apos;ouvrir.</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Erreur inconnue.</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Erreur&#xa0;: %1</translation>
    </message>
    <message>
        <source>Video File</source>
        <translation>Fichier vidéo</translation>
    </message>
    <message>
        <source>Cancelled: nothing is done now that the conversion is over.</source>
        <translation>Annulé&#xa0;: rien ne sera fait maintenant que la conversion est terminée.</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 converted</source>
        <translation>
            <numerusform>%n sur %1 converti</numerusform>
            <numerusform>%n sur %1 convertis</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 files converted</source>
        <translation>
            <numerusform>%n fichier sur %1 converti</numerusform>
            <numerusform>%n fichiers sur %1 convertis</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>   … %n before</source>
        <translation>
            <numerusform>   … %n avant</numerusform>
            <numerusform>   … %n avant</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>   … %n more</source>
        <translation>
            <numerusform>   … %n de plus</numerusform>
            <numerusform>   … %n de plus</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Quitting in %n s. Press Cancel to stay.</source>
        <translation>
            <numerusform>Fermeture dans %n&#xa0;s. Cliquez sur Arrêt pour annuler.</numerusform>
            <numerusform>Fermeture dans %n&#xa0;s. Cliquez sur Arrêt pour annuler.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sleeping in %n s. Press Cancel to stay.</source>
        <translation>
            <numerusform>Mise en veille dans %n&#xa0;s. Cliquez sur Arrêt pour annuler.</numerusform>
            <numerusform>Mise en veille dans %n&#xa0;s. Cliquez sur Arrêt pour annuler.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Shutting down in %n s. Press Cancel to stay.</source>
        <translation>
            <numerusform>Extinction de l&apos;ordinateur dans %n&#xa0;s. Cliquez sur Arrêt pour annuler.</numerusform>
            <numerusform>Extinction de l&apos;ordinateur dans %n&#xa0;s. Cliquez sur Arrêt pour annuler.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cancel (%n)</source>
        <translation>
            <numerusform>Arrêt (%n)</numerusform>
            <numerusform>Arrêt (%n)</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot open the folder %1:
the desktop has no program to open it.</source>
        <translation>Impossible d&apos;ouvrir le dossier %1&#xa0;:
le bureau n&apos;a aucun programme pour l&apos;ouvrir.</translation>
    </message>
    <message>
        <source>The work was interrupted:</source>
        <translation>Le travail a été interrompu&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Continuer</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Abandonner</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>%1% · %2 left</source>
        <translation>%1&#x202f;% · reste %2</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1&#x202f;%</translation>
    </message>
    <message>
        <source>Please select one output video format.</source>
        <translation>Veuillez choisir un format de sortie.</translation>
    </message>
    <message>
        <source>Conversion failed</source>
        <translation>Échec de la conversion</translation>
    </message>
    <message>
        <source>Conversion failed (how the converter ended could not be learnt)</source>
        <translation>Échec de la conversion (la façon dont le convertisseur s&apos;est terminé est inconnue)</translation>
    </message>
    <message>
        <source>Conversion failed (killed by signal %1)</source>
        <translation>Échec de la conversion (tué par le signal %1)</translation>
    </message>
    <message>
        <source>Conversion failed (exit code %1)</source>
        <translation>Échec de la conversion (code de sortie %1)</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>[%1 of %2] %3</source>
        <translation>[%1 sur %2] %3</translation>
    </message>
    <message>
        <source>%1 of %2 · %3</source>
        <translation>%1/%2 · %3</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>The input is not a regular file: a pipe, device or socket cannot be converted.</source>
        <translation>L&apos;entrée n&apos;est pas un fichier ordinaire&#xa0;: un tube, un périphérique ou un socket ne peut pas être converti.</translation>
    </message>
    <message>
        <source>The file name is not valid text: rename it.</source>
        <translation>Le nom du fichier n&apos;est pas un texte valide&#xa0;: renommez-le.</translation>
    </message>
    <message>
        <source>The input is not a video or sound file that can be converted.</source>
        <translation>L&apos;entrée n&apos;est pas un fichier vidéo ou audio convertible.</translation>
    </message>
    <message>
        <source>The input has no sound to convert.</source>
        <translation>L&apos;entrée n&apos;a pas de son à convertir.</translation>
    </message>
    <message>
        <source>The input has no video to convert.</source>
        <translation>L&apos;entrée n&apos;a pas de vidéo à convertir.</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>the output is larger than the disk takes</source>
        <translation>la sortie dépasse la taille que le disque accepte</translation>
    </message>
    <message>
        <source>no permission to read the input or write the output</source>
        <translation>pas la permission de lire l&apos;entrée ou d&apos;écrire la sortie</translation>
    </message>
    <message>
        <source>the output folder is read-only</source>
        <translation>le dossier de sortie est en lecture seule</translation>
    </message>
    <message>
        <source>the input is damaged or not a video</source>
        <translation>l&apos;entrée est endommagée ou n&apos;est pas une vidéo</translation>
    </message>
    <message>
        <source>the converter refused the options for this input</source>
        <translation>le convertisseur a refusé les options pour cette entrée</translation>
    </message>
    <message>
        <source>the encoder refused the picture size</source>
        <translation>l&apos;encodeur a refusé la taille de l&apos;image</translation>
    </message>
    <message>
        <source>the encoder refused the rate</source>
        <translation>l&apos;encodeur a refusé le débit</translation>
    </message>
    <message>
        <source>the encoder refused the frame rate</source>
        <translation>l&apos;encodeur a refusé la fréquence d&apos;images</translation>
    </message>
    <message>
        <source>the encoder refused the sound&apos;s channels</source>
        <translation>l&apos;encodeur a refusé les canaux du son</translation>
    </message>
    <message>
        <source>the encoder refused the sound&apos;s sample rate</source>
        <translation>l&apos;encodeur a refusé la fréquence d&apos;échantillonnage du son</translation>
    </message>
    <message>
        <source>the input has nothing this kind can hold</source>
        <translation>l&apos;entrée ne contient rien que ce format puisse contenir</translation>
    </message>
    <message>
        <source>the kind cannot hold what the input holds</source>
        <translation>ce format ne peut pas contenir ce que contient l&apos;entrée</translation>
    </message>
    <message>
        <source>Conversion stopped.</source>
        <translation>Conversion arrêtée.</translation>
    </message>
    <message>
        <source>the output could not be finished</source>
        <translation>la sortie n&apos;a pas pu être terminée</translation>
    </message>
    <message>
        <source>The output folder is gone: %1</source>
        <translation>Le dossier de sortie a disparu&#xa0;: %1</translation>
    </message>
    <message>
        <source>The output file was replaced while it was written: %1</source>
        <translation>Le fichier de sortie a été remplacé pendant l&apos;écriture&#xa0;: %1</translation>
    </message>
    <message>
        <source>The output file was removed while it was written: %1</source>
        <translation>Le fichier de sortie a été supprimé pendant l&apos;écriture&#xa0;: %1</translation>
    </message>
    <message>
        <source>The output file was moved while it was written, from %1.</source>
        <translation>Le fichier de sortie a été déplacé pendant l&apos;écriture, depuis %1.</translation>
    </message>
    <message>
        <source>The output is not a file: %1</source>
        <translation>La sortie n&apos;est pas un fichier&#xa0;: %1</translation>
    </message>
    <message>
        <source>Can&apos;t read the size of output file %1: %2.</source>
        <translation>Impossible de lire la taille du fichier de sortie %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Can&apos;t create output file.</source>
        <translation>Impossible de créer le fichier de sortie.</translation>
    </message>
    <message>
        <source>The output could not be checked: the converter did not start again.</source>
        <translation>La sortie n&apos;a pas pu être vérifiée&#xa0;: le convertisseur n&apos;a pas redémarré.</translation>
    </message>
    <message>
        <source>the output does not open</source>
        <translation>la sortie ne s&apos;ouvre pas</translation>
    </message>
    <message>
        <source>Output file: %1</source>
        <translation>Fichier de sortie&#xa0;: %1</translation>
    </message>
    <message>
        <source>The output is shorter than the input: %1 of %2 (%3%).</source>
        <translation>La sortie est plus courte que l&apos;entrée&#xa0;: %1 sur %2 (%3&#x202f;%).</translation>
    </message>
    <message>
        <source>The converter could not be paused; the conversion goes on.</source>
        <translation>Le convertisseur n&apos;a pas pu être mis en pause&#x202f;; la conversion continue.</translation>
    </message>
    <message>
        <source>Conversion paused.</source>
        <translation>Conversion en pause.</translation>
    </message>
    <message>
        <source>Conversion resumed.</source>
        <translation>Conversion reprise.</translation>
    </message>
    <message>
        <source>No free output name: every numbered name is taken.</source>
        <translation>Aucun nom de sortie libre&#xa0;: tous les noms numérotés sont pris.</translation>
    </message>
    <message>
        <source>no output</source>
        <translation>aucune sortie</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>échec</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>arrêté</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>refusé</translation>
    </message>
    <message>
        <source>not started</source>
        <translation>non commencé</translation>
    </message>
    <message>
        <source>The parts do not meet exactly: the file is converted as one.</source>
        <translation>Les parties ne se raccordent pas exactement&#xa0;: le fichier est converti d&apos;un seul tenant.</translation>
    </message>
    <message>
        <source>Part %1 of %2: %3 to %4</source>
        <translation>Partie %1 sur %2&#xa0;: de %3 à %4</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Joining the parts</source>
        <translation>Assemblage des parties</translation>
    </message>
    <message>
        <source>The input video file not exists.</source>
        <translation>Le fichier vidéo d&apos;entrée n&apos;existe pas.</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Can&apos;t start convert process.</source>
        <translation>Impossible de lancer le processus de conversion.</translation>
    </message>
    <message numerus="yes">
        <source>[%n bytes of this file&apos;s messages were not kept]</source>
        <translation>
            <numerusform>[%n octet des messages de ce fichier n&apos;a pas été conservé]</numerusform>
            <numerusform>[%n octets des messages de ce fichier n&apos;ont pas été conservés]</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot use the output name %1:
%2.</source>
        <translation>Impossible d&apos;utiliser le nom de sortie %1&#xa0;:
%2.</translation>
    </message>
    <message>
        <source>Cannot use the output name %1: %2.</source>
        <translation>Impossible d&apos;utiliser le nom de sortie %1&#xa0;: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 files converted.</source>
        <translation>
            <numerusform>%n fichier sur %1 converti.</numerusform>
            <numerusform>%n fichiers sur %1 convertis.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 files converted; not converted: %2.</source>
        <translation>
            <numerusform>%n fichier sur %1 converti&#x202f;; pas de conversion pour %2.</numerusform>
            <numerusform>%n fichiers sur %1 convertis&#x202f;; pas de conversion pour %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>The disk has no room for the parts: the file is converted as one.</source>
        <translation>Le disque n&apos;a pas la place pour les parties&#xa0;: le fichier est converti d&apos;un seul tenant.</translation>
    </message>
    <message>
        <source>Cannot make the output folder %1: a file or link of that name is in the way.</source>
        <translation>Impossible de créer le dossier de sortie %1&#xa0;: un fichier ou un lien porte déjà ce nom.</translation>
    </message>
    <message>
        <source>Cannot make the output folder %1: %2.</source>
        <translation>Impossible de créer le dossier de sortie %1&#xa0;: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n file of another kind</source>
        <translation>
            <numerusform>%n fichier d&apos;un autre type</numerusform>
            <numerusform>%n fichiers d&apos;autres types</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files of other kinds</source>
        <translation>
            <numerusform>%n fichier d&apos;un autre type</numerusform>
            <numerusform>%n fichiers d&apos;autres types</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unreadable folder</source>
        <translation>
            <numerusform>%n dossier illisible</numerusform>
            <numerusform>%n dossiers illisibles</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unreadable folders</source>
        <translation>
            <numerusform>%n dossier illisible</numerusform>
            <numerusform>%n dossiers illisibles</numerusform>
        </translation>
    </message>
    <message>
        <source>Not taken from %1: %2</source>
        <translation>Non retenu dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>its output folder cannot be made</source>
        <translation>son dossier de sortie ne peut pas être créé</translation>
    </message>
    <message>
        <source>Not taken from %1: %2, %3</source>
        <translation>Non retenu dans %1&#xa0;: %2, %3</translation>
    </message>
    <message>
        <source>%1 TB</source>
        <translation>%1&#xa0;To</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1&#xa0;Go</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1&#xa0;Mo</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1&#xa0;Ko</translation>
    </message>
    <message>
        <source>Expected size when done: about %1 (an estimate)</source>
        <translation>Taille prévue à la fin&#xa0;: environ %1 (estimation)</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 et %n autre</numerusform>
            <numerusform>%1 et %n autres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n name that is not valid text</source>
        <translation>
            <numerusform>%n nom qui n&apos;est pas un texte valide</numerusform>
            <numerusform>%n noms qui ne sont pas un texte valide</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n names that are not valid text</source>
        <translation>
            <numerusform>%n nom qui n&apos;est pas un texte valide</numerusform>
            <numerusform>%n noms qui ne sont pas un texte valide</numerusform>
        </translation>
    </message>
    <message>
        <source>Not taken from %1: %2, %3, %4</source>
        <translation>Non retenu dans %1&#xa0;: %2, %3, %4</translation>
    </message>
    <message>
        <source>The record of an interrupted run is cut short or damaged: nothing of it is trusted.</source>
        <translation>Le journal d’une exécution interrompue est tronqué ou endommagé&#xa0;: rien n’en est repris.</translation>
    </message>
    <message>
        <source>The record of an interrupted run was written by another version of the program: nothing of it is trusted.</source>
        <translation>Le journal d’une exécution interrompue a été écrit par une autre version du programme&#xa0;: rien n’en est repris.</translation>
    </message>
    <message>
        <source>%1 files to %2 in %3: %4 converted</source>
        <translation>%1 fichiers en %2 dans %3&#xa0;: %4 convertis</translation>
    </message>
    <message>
        <source>The input changed since it was converted: it starts over.</source>
        <translation>L’entrée a changé depuis sa conversion&#xa0;: elle est reprise du début.</translation>
    </message>
    <message>
        <source>The converted file is gone: it is converted again.</source>
        <translation>Le fichier converti n’est plus là&#xa0;: il est converti à nouveau.</translation>
    </message>
    <message>
        <source>The converted file is not the size it was: it is converted again.</source>
        <translation>Le fichier converti n’a plus sa taille&#xa0;: il est converti à nouveau.</translation>
    </message>
    <message>
        <source>Kept from the interrupted run: %1</source>
        <translation>Conservé de l’exécution interrompue&#xa0;: %1</translation>
    </message>
    <message>
        <source>Cannot make the output folder %1: it would not be below the output folder.</source>
        <translation>Impossible de créer le dossier de sortie %1&#xa0;: il ne serait pas sous le dossier de sortie.</translation>
    </message>
    <message>
        <source>The input changed since it was converted, and the file at its output&apos;s name is not the one written then: it is left as it is, and the input is converted into the next free name.</source>
        <translation>L&apos;entrée a changé depuis sa conversion, et le fichier qui porte le nom de sa sortie n&apos;est pas celui écrit alors&#xa0;: il est laissé tel quel, et l&apos;entrée est convertie sous le prochain nom libre.</translation>
    </message>
    <message>
        <source>The file at the converted file&apos;s name is not the one written then: it is left as it is, and the input is converted again into the next free name.</source>
        <translation>Le fichier qui porte le nom du fichier converti n&apos;est pas celui écrit alors&#xa0;: il est laissé tel quel, et l&apos;entrée est convertie à nouveau sous le prochain nom libre.</translation>
    </message>
    <message>
        <source>The converted file does not open: it is converted again.</source>
        <translation>Le fichier converti ne s&apos;ouvre pas&#xa0;: il est converti à nouveau.</translation>
    </message>
    <message>
        <source>The input changed since its parts were converted: it starts over.</source>
        <translation>L’entrée a changé depuis la conversion de ses parties&#xa0;: elle est reprise du début.</translation>
    </message>
    <message>
        <source>The parts of the interrupted run are gone or were changed: the file is converted from the start.</source>
        <translation>Les parties de l’exécution interrompue ne sont plus là ou ont changé&#xa0;: le fichier est converti depuis le début.</translation>
    </message>
    <message>
        <source>This part of the interrupted run is not whole: it is converted again.</source>
        <translation>Cette partie de l’exécution interrompue n’est pas entière&#xa0;: elle est convertie à nouveau.</translation>
    </message>
    <message>
        <source>Parts kept from the interrupted run: %1 of %2.</source>
        <translation>Parties conservées de l’exécution interrompue&#xa0;: %1 sur %2.</translation>
    </message>
    <message>
        <source>; %1 %2 of %3 parts</source>
        <translation>&#x202f;; %1 %2 parties sur %3</translation>
    </message>
    <message>
        <source>The parts kept from the interrupted run do not fit the file now: it is converted from the start.</source>
        <translation>Les parties conservées de l’exécution interrompue ne correspondent plus au fichier&#xa0;: il est converti depuis le début.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Qt&apos;s own options are taken too, before any file: -platform NAME[:OPTIONS], -platformpluginpath PATH, -platformtheme NAME, -plugin NAME, -style NAME, -stylesheet FILE, -reverse, -widgetcount, -qwindowgeometry GEOMETRY, -qwindowtitle TITLE, -qwindowicon ICON, -session NAME, and on X11 -display DISPLAY and -geometry GEOMETRY.
Everything after -- is a file, also what looks like an option.</source>
        <translation>Les options propres à Qt sont acceptées aussi, avant tout fichier&#xa0;: -platform NOM[:OPTIONS], -platformpluginpath CHEMIN, -platformtheme NOM, -plugin NOM, -style NOM, -stylesheet FICHIER, -reverse, -widgetcount, -qwindowgeometry GÉOMÉTRIE, -qwindowtitle TITRE, -qwindowicon ICÔNE, -session NOM et, sous X11, -display AFFICHAGE et -geometry GÉOMÉTRIE.
Tout ce qui suit -- est un fichier, même ce qui ressemble à une option.</translation>
    </message>
    <message>
        <source>Converts Xvid AVI files to other kinds of video and sound, and videos to Xvid.</source>
        <translation>Convertit des fichiers AVI Xvid en d&apos;autres formats vidéo et audio, et des vidéos en Xvid.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>fichier</translation>
    </message>
    <message>
        <source>The videos to convert, one after another, chosen as in the window.</source>
        <translation>Les vidéos à convertir, l&apos;une après l&apos;autre, choisies comme dans la fenêtre.</translation>
    </message>
    <message>
        <source>[file...] [-- file...]</source>
        <translation>[fichier...] [-- fichier...]</translation>
    </message>
</context>
</TS>
