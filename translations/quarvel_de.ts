<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Zeigt Hilfe zu den Kommandozeilenoptionen an.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Zeigt Hilfe einschließlich Qt-spezifischer Optionen an.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Zeigt Versionsinformation an.</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[Optionen]</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Aufruf: %1</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argumente:</translation>
    </message>
</context>
<context>
    <name>TQtDesktop</name>
    <message>
        <source>A video is being converted</source>
        <translation>Ein Video wird konvertiert</translation>
    </message>
</context>
<context>
    <name>TXvidForm</name>
    <message>
        <source>Xvid videos (*.avi)|*.avi|All Files|*.*</source>
        <translation>Xvid-Videos (*.avi)|*.avi|Alle Dateien|*.*</translation>
    </message>
    <message>
        <source>All support videos|*.avi;*.rm;*.mp4;*.wmv;*.mov|AVI videos (*.avi)|*.avi|WMV videos (*.wmv)|*.wmv|RM videos (*.rm)|*.rm|MP4 videos (*.mp4)|*.mp4|MOV videos (*.mov)|*.mov|All files (*.*)|*.*</source>
        <translation>Alle unterstützten Videos|*.avi;*.rm;*.mp4;*.wmv;*.mov|AVI-Videos (*.avi)|*.avi|WMV-Videos (*.wmv)|*.wmv|RM-Videos (*.rm)|*.rm|MP4-Videos (*.mp4)|*.mp4|MOV-Videos (*.mov)|*.mov|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source>Please input one video file to convert.</source>
        <translation>Bitte eine Videodatei zum Konvertieren angeben.</translation>
    </message>
    <message>
        <source>The input video file not exists.</source>
        <translation>Die Eingabe-Videodatei existiert nicht.</translation>
    </message>
    <message>
        <source>Some needed files missed, you may be need resinatll this software.</source>
        <translation>Einige benötigte Dateien fehlen; bitte das Programm neu installieren.</translation>
    </message>
    <message>
        <source>Can&apos;t start convert process.</source>
        <translation>Der Konvertierungsprozess kann nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Please Select a Output Video Folder</source>
        <translation>Bitte einen Ausgabeordner für das Video wählen</translation>
    </message>
    <message>
        <source>&amp;Convert</source>
        <translation>&amp;Umwandeln</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Output Formats</source>
        <translation>Ausgabeformate</translation>
    </message>
    <message>
        <source>Xvid File</source>
        <translation>Xvid-Datei</translation>
    </message>
    <message>
        <source>Choose the video file (%1)</source>
        <translation>Videodatei wählen (%1)</translation>
    </message>
    <message>
        <source>Choose the video file</source>
        <translation>Videodatei wählen</translation>
    </message>
    <message>
        <source>Files to convert</source>
        <translation>Zu konvertierende Dateien</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>Ausgabeordner</translation>
    </message>
    <message>
        <source>Choose the output folder (%1)</source>
        <translation>Ausgabeordner wählen (%1)</translation>
    </message>
    <message>
        <source>Choose the output folder</source>
        <translation>Ausgabeordner wählen</translation>
    </message>
    <message>
        <source>Convert Log</source>
        <translation>Konvertierungsprotokoll</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Richtung</translation>
    </message>
    <message>
        <source>Xvid to Video</source>
        <translation>Xvid → Video</translation>
    </message>
    <message>
        <source>Video to Xvid</source>
        <translation>Video → Xvid</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Stopp</translation>
    </message>
    <message>
        <source>&amp;Open Folder</source>
        <translation>&amp;Ordner</translation>
    </message>
    <message>
        <source>Show the converted file&apos;s folder</source>
        <translation>Ordner der konvertierten Datei anzeigen</translation>
    </message>
    <message>
        <source>Not taken: %1 (%2)</source>
        <translation>Nicht übernommen: %1 (%2)</translation>
    </message>
    <message>
        <source>Not taken: %1 (not a file)</source>
        <translation>Nicht übernommen: %1 (keine Datei)</translation>
    </message>
    <message>
        <source>Not taken: %1 (no such file)</source>
        <translation>Nicht übernommen: %1 (Datei nicht vorhanden)</translation>
    </message>
    <message>
        <source>Short: %1% of the input</source>
        <translation>Zu kurz: %1 % der Eingabe</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Gestoppt</translation>
    </message>
    <message>
        <source>No output</source>
        <translation>Keine Ausgabe</translation>
    </message>
    <message>
        <source>Conversion stopped</source>
        <translation>Konvertierung gestoppt</translation>
    </message>
    <message>
        <source>%1 written</source>
        <translation>%1 geschrieben</translation>
    </message>
    <message>
        <source>Conversion failed</source>
        <translation>Konvertierung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Conversion wrote no output</source>
        <translation>Die Konvertierung hat keine Ausgabe geschrieben</translation>
    </message>
    <message>
        <source>Paused · %1</source>
        <translation>Pause · %1</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Wird konvertiert</translation>
    </message>
    <message>
        <source>%1–%2 of %3</source>
        <translation>%1–%2 von %3</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>When done: do nothing</source>
        <translation>Nach Abschluss: nichts tun</translation>
    </message>
    <message>
        <source>When done: quit Quarvel</source>
        <translation>Nach Abschluss: Quarvel beenden</translation>
    </message>
    <message>
        <source>When done: sleep</source>
        <translation>Nach Abschluss: Standby</translation>
    </message>
    <message>
        <source>When done: shut down</source>
        <translation>Nach Abschluss: herunterfahren</translation>
    </message>
    <message>
        <source>When done</source>
        <translation>Nach Abschluss</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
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
        <translation>Abgebrochen: Eine neue Konvertierung hat begonnen.</translation>
    </message>
    <message>
        <source>The computer was asked to sleep.</source>
        <translation>Der Computer wurde aufgefordert, in den Standby zu wechseln.</translation>
    </message>
    <message>
        <source>The computer was asked to shut down.</source>
        <translation>Der Computer wurde zum Herunterfahren aufgefordert.</translation>
    </message>
    <message>
        <source>Cannot open %1:
the desktop has no program to open it.</source>
        <translation>%1 kann nicht geöffnet werden:
Der Desktop hat kein Programm dafür.</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Unbekannter Fehler.</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Fehler: %1</translation>
    </message>
    <message>
        <source>Video File</source>
        <translation>Videodatei</translation>
    </message>
    <message>
        <source>Cancelled: nothing is done now that the conversion is over.</source>
        <translation>Abgebrochen: Nach dem Ende der Konvertierung geschieht nichts.</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 converted</source>
        <translation>
            <numerusform>%n von %1 konvertiert</numerusform>
            <numerusform>%n von %1 konvertiert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 files converted</source>
        <translation>
            <numerusform>%n von %1 Dateien konvertiert</numerusform>
            <numerusform>%n von %1 Dateien konvertiert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>   … %n before</source>
        <translation>
            <numerusform>   … %n davor</numerusform>
            <numerusform>   … %n davor</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>   … %n more</source>
        <translation>
            <numerusform>   … %n weitere</numerusform>
            <numerusform>   … %n weitere</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Quitting in %n s. Press Cancel to stay.</source>
        <translation>
            <numerusform>Quarvel wird in %n s beendet. Zum Abbrechen „Stopp“ drücken.</numerusform>
            <numerusform>Quarvel wird in %n s beendet. Zum Abbrechen „Stopp“ drücken.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sleeping in %n s. Press Cancel to stay.</source>
        <translation>
            <numerusform>Standby in %n s. Zum Abbrechen „Stopp“ drücken.</numerusform>
            <numerusform>Standby in %n s. Zum Abbrechen „Stopp“ drücken.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Shutting down in %n s. Press Cancel to stay.</source>
        <translation>
            <numerusform>Herunterfahren in %n s. Zum Abbrechen „Stopp“ drücken.</numerusform>
            <numerusform>Herunterfahren in %n s. Zum Abbrechen „Stopp“ drücken.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cancel (%n)</source>
        <translation>
            <numerusform>Stopp (%n)</numerusform>
            <numerusform>Stopp (%n)</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot open the folder %1:
the desktop has no program to open it.</source>
        <translation>Der Ordner %1 kann nicht geöffnet werden:
Der Desktop hat kein Programm dafür.</translation>
    </message>
    <message>
        <source>The work was interrupted:</source>
        <translation>Die Arbeit wurde unterbrochen:</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Fortsetzen</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>%1% · %2 left</source>
        <translation>%1 % · noch %2</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Please select one output video format.</source>
        <translation>Bitte ein Ausgabeformat wählen.</translation>
    </message>
    <message>
        <source>Conversion failed</source>
        <translation>Konvertierung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Conversion failed (how the converter ended could not be learnt)</source>
        <translation>Konvertierung fehlgeschlagen (wie der Konverter endete, ist unbekannt)</translation>
    </message>
    <message>
        <source>Conversion failed (killed by signal %1)</source>
        <translation>Konvertierung fehlgeschlagen (durch Signal %1 beendet)</translation>
    </message>
    <message>
        <source>Conversion failed (exit code %1)</source>
        <translation>Konvertierung fehlgeschlagen (Exit-Code %1)</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>[%1 of %2] %3</source>
        <translation>[%1 von %2] %3</translation>
    </message>
    <message>
        <source>%1 of %2 · %3</source>
        <translation>%1/%2 · %3</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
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
        <translation>Die Eingabe ist keine gewöhnliche Datei: Pipes, Geräte und Sockets lassen sich nicht konvertieren.</translation>
    </message>
    <message>
        <source>The file name is not valid text: rename it.</source>
        <translation>Der Dateiname ist kein gültiger Text: Datei bitte umbenennen.</translation>
    </message>
    <message>
        <source>The input is not a video or sound file that can be converted.</source>
        <translation>Die Eingabe ist keine konvertierbare Video- oder Audiodatei.</translation>
    </message>
    <message>
        <source>The input has no sound to convert.</source>
        <translation>Die Eingabe enthält kein Audio zum Konvertieren.</translation>
    </message>
    <message>
        <source>The input has no video to convert.</source>
        <translation>Die Eingabe hat kein Video zum Konvertieren.</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>the output is larger than the disk takes</source>
        <translation>die Ausgabe ist größer, als der Datenträger erlaubt</translation>
    </message>
    <message>
        <source>no permission to read the input or write the output</source>
        <translation>keine Berechtigung, die Eingabe zu lesen oder die Ausgabe zu schreiben</translation>
    </message>
    <message>
        <source>the output folder is read-only</source>
        <translation>der Ausgabeordner ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the input is damaged or not a video</source>
        <translation>die Eingabe ist beschädigt oder kein Video</translation>
    </message>
    <message>
        <source>the converter refused the options for this input</source>
        <translation>der Konverter lehnte die Optionen für diese Eingabe ab</translation>
    </message>
    <message>
        <source>the encoder refused the picture size</source>
        <translation>der Encoder lehnte die Bildgröße ab</translation>
    </message>
    <message>
        <source>the encoder refused the rate</source>
        <translation>der Encoder lehnte die Datenrate ab</translation>
    </message>
    <message>
        <source>the encoder refused the frame rate</source>
        <translation>der Encoder lehnte die Bildrate ab</translation>
    </message>
    <message>
        <source>the encoder refused the sound&apos;s channels</source>
        <translation>der Encoder lehnte die Audiokanäle ab</translation>
    </message>
    <message>
        <source>the encoder refused the sound&apos;s sample rate</source>
        <translation>der Encoder lehnte die Audio-Abtastrate ab</translation>
    </message>
    <message>
        <source>the input has nothing this kind can hold</source>
        <translation>die Eingabe enthält nichts, was dieses Format aufnehmen kann</translation>
    </message>
    <message>
        <source>the kind cannot hold what the input holds</source>
        <translation>das Format kann nicht aufnehmen, was die Eingabe enthält</translation>
    </message>
    <message>
        <source>Conversion stopped.</source>
        <translation>Konvertierung gestoppt.</translation>
    </message>
    <message>
        <source>the output could not be finished</source>
        <translation>die Ausgabe konnte nicht fertiggestellt werden</translation>
    </message>
    <message>
        <source>The output folder is gone: %1</source>
        <translation>Der Ausgabeordner ist verschwunden: %1</translation>
    </message>
    <message>
        <source>The output file was replaced while it was written: %1</source>
        <translation>Die Ausgabedatei wurde beim Schreiben ersetzt: %1</translation>
    </message>
    <message>
        <source>The output file was removed while it was written: %1</source>
        <translation>Die Ausgabedatei wurde beim Schreiben entfernt: %1</translation>
    </message>
    <message>
        <source>The output file was moved while it was written, from %1.</source>
        <translation>Die Ausgabedatei wurde beim Schreiben verschoben, von %1.</translation>
    </message>
    <message>
        <source>The output is not a file: %1</source>
        <translation>Die Ausgabe ist keine Datei: %1</translation>
    </message>
    <message>
        <source>Can&apos;t read the size of output file %1: %2.</source>
        <translation>Die Größe der Ausgabedatei %1 ist nicht lesbar: %2.</translation>
    </message>
    <message>
        <source>Can&apos;t create output file.</source>
        <translation>Die Ausgabedatei kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The output could not be checked: the converter did not start again.</source>
        <translation>Die Ausgabe konnte nicht geprüft werden: Der Konverter startete nicht erneut.</translation>
    </message>
    <message>
        <source>the output does not open</source>
        <translation>die Ausgabe lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>Output file: %1</source>
        <translation>Ausgabedatei: %1</translation>
    </message>
    <message>
        <source>The output is shorter than the input: %1 of %2 (%3%).</source>
        <translation>Die Ausgabe ist kürzer als die Eingabe: %1 von %2 (%3 %).</translation>
    </message>
    <message>
        <source>The converter could not be paused; the conversion goes on.</source>
        <translation>Der Konverter ließ sich nicht anhalten; die Konvertierung läuft weiter.</translation>
    </message>
    <message>
        <source>Conversion paused.</source>
        <translation>Konvertierung angehalten.</translation>
    </message>
    <message>
        <source>Conversion resumed.</source>
        <translation>Konvertierung fortgesetzt.</translation>
    </message>
    <message>
        <source>No free output name: every numbered name is taken.</source>
        <translation>Kein freier Ausgabename: Alle nummerierten Namen sind vergeben.</translation>
    </message>
    <message>
        <source>no output</source>
        <translation>keine Ausgabe</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>fehlgeschlagen</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>gestoppt</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>abgelehnt</translation>
    </message>
    <message>
        <source>not started</source>
        <translation>nicht begonnen</translation>
    </message>
    <message>
        <source>The parts do not meet exactly: the file is converted as one.</source>
        <translation>Die Teile schließen nicht genau aneinander an: Die Datei wird am Stück konvertiert.</translation>
    </message>
    <message>
        <source>Part %1 of %2: %3 to %4</source>
        <translation>Teil %1 von %2: %3 bis %4</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Joining the parts</source>
        <translation>Die Teile werden zusammengefügt</translation>
    </message>
    <message>
        <source>The input video file not exists.</source>
        <translation>Die Eingabe-Videodatei existiert nicht.</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>Can&apos;t start convert process.</source>
        <translation>Der Konvertierungsprozess kann nicht gestartet werden.</translation>
    </message>
    <message numerus="yes">
        <source>[%n bytes of this file&apos;s messages were not kept]</source>
        <translation>
            <numerusform>[%n Byte der Meldungen zu dieser Datei wurde nicht behalten]</numerusform>
            <numerusform>[%n Byte der Meldungen zu dieser Datei wurden nicht behalten]</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot use the output name %1:
%2.</source>
        <translation>Der Ausgabename %1 ist nicht verwendbar:
%2.</translation>
    </message>
    <message>
        <source>Cannot use the output name %1: %2.</source>
        <translation>Der Ausgabename %1 ist nicht verwendbar: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 files converted.</source>
        <translation>
            <numerusform>%n von %1 Dateien konvertiert.</numerusform>
            <numerusform>%n von %1 Dateien konvertiert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 files converted; not converted: %2.</source>
        <translation>
            <numerusform>%n von %1 Dateien konvertiert; nicht konvertiert: %2.</numerusform>
            <numerusform>%n von %1 Dateien konvertiert; nicht konvertiert: %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>The disk has no room for the parts: the file is converted as one.</source>
        <translation>Auf dem Datenträger ist kein Platz für die Teile: Die Datei wird am Stück konvertiert.</translation>
    </message>
    <message>
        <source>Cannot make the output folder %1: a file or link of that name is in the way.</source>
        <translation>Der Ausgabeordner %1 lässt sich nicht anlegen: Eine Datei oder Verknüpfung dieses Namens steht im Weg.</translation>
    </message>
    <message>
        <source>Cannot make the output folder %1: %2.</source>
        <translation>Der Ausgabeordner %1 lässt sich nicht anlegen: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n file of another kind</source>
        <translation>
            <numerusform>%n Datei anderer Art</numerusform>
            <numerusform>%n Dateien anderer Art</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files of other kinds</source>
        <translation>
            <numerusform>%n Datei anderer Art</numerusform>
            <numerusform>%n Dateien anderer Art</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unreadable folder</source>
        <translation>
            <numerusform>%n unlesbarer Ordner</numerusform>
            <numerusform>%n unlesbare Ordner</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unreadable folders</source>
        <translation>
            <numerusform>%n unlesbarer Ordner</numerusform>
            <numerusform>%n unlesbare Ordner</numerusform>
        </translation>
    </message>
    <message>
        <source>Not taken from %1: %2</source>
        <translation>Nicht übernommen aus %1: %2</translation>
    </message>
    <message>
        <source>its output folder cannot be made</source>
        <translation>sein Ausgabeordner lässt sich nicht anlegen</translation>
    </message>
    <message>
        <source>Not taken from %1: %2, %3</source>
        <translation>Nicht übernommen aus %1: %2, %3</translation>
    </message>
    <message>
        <source>%1 TB</source>
        <translation>%1 TB</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>Expected size when done: about %1 (an estimate)</source>
        <translation>Erwartete Größe am Ende: etwa %1 (geschätzt)</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 und %n weitere</numerusform>
            <numerusform>%1 und %n weitere</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n name that is not valid text</source>
        <translation>
            <numerusform>%n Name, der kein gültiger Text ist</numerusform>
            <numerusform>%n Namen, die kein gültiger Text sind</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n names that are not valid text</source>
        <translation>
            <numerusform>%n Name, der kein gültiger Text ist</numerusform>
            <numerusform>%n Namen, die kein gültiger Text sind</numerusform>
        </translation>
    </message>
    <message>
        <source>Not taken from %1: %2, %3, %4</source>
        <translation>Nicht übernommen aus %1: %2, %3, %4</translation>
    </message>
    <message>
        <source>The record of an interrupted run is cut short or damaged: nothing of it is trusted.</source>
        <translation>Der Eintrag eines unterbrochenen Laufs ist abgeschnitten oder beschädigt: Nichts davon wird übernommen.</translation>
    </message>
    <message>
        <source>The record of an interrupted run was written by another version of the program: nothing of it is trusted.</source>
        <translation>Der Eintrag eines unterbrochenen Laufs stammt von einer anderen Version des Programms: Nichts davon wird übernommen.</translation>
    </message>
    <message>
        <source>%1 files to %2 in %3: %4 converted</source>
        <translation>%1 Dateien nach %2 in %3: %4 konvertiert</translation>
    </message>
    <message>
        <source>The input changed since it was converted: it starts over.</source>
        <translation>Die Eingabe hat sich seit der Konvertierung geändert: Sie wird neu begonnen.</translation>
    </message>
    <message>
        <source>The converted file is gone: it is converted again.</source>
        <translation>Die konvertierte Datei ist nicht mehr da: Sie wird erneut konvertiert.</translation>
    </message>
    <message>
        <source>The converted file is not the size it was: it is converted again.</source>
        <translation>Die konvertierte Datei hat nicht mehr ihre Größe: Sie wird erneut konvertiert.</translation>
    </message>
    <message>
        <source>Kept from the interrupted run: %1</source>
        <translation>Aus dem unterbrochenen Lauf behalten: %1</translation>
    </message>
    <message>
        <source>Cannot make the output folder %1: it would not be below the output folder.</source>
        <translation>Der Ausgabeordner %1 kann nicht angelegt werden: Er läge nicht unterhalb des Ausgabeordners.</translation>
    </message>
    <message>
        <source>The input changed since it was converted, and the file at its output&apos;s name is not the one written then: it is left as it is, and the input is converted into the next free name.</source>
        <translation>Die Eingabe hat sich seit der Konvertierung geändert, und die Datei unter dem Namen ihrer Ausgabe ist nicht die damals geschriebene: Sie bleibt, wie sie ist, und die Eingabe wird unter den nächsten freien Namen konvertiert.</translation>
    </message>
    <message>
        <source>The file at the converted file&apos;s name is not the one written then: it is left as it is, and the input is converted again into the next free name.</source>
        <translation>Die Datei unter dem Namen der konvertierten Datei ist nicht die damals geschriebene: Sie bleibt, wie sie ist, und die Eingabe wird erneut unter den nächsten freien Namen konvertiert.</translation>
    </message>
    <message>
        <source>The converted file does not open: it is converted again.</source>
        <translation>Die konvertierte Datei lässt sich nicht öffnen: Sie wird erneut konvertiert.</translation>
    </message>
    <message>
        <source>The input changed since its parts were converted: it starts over.</source>
        <translation>Die Eingabe hat sich seit der Konvertierung ihrer Teile geändert: Sie wird neu begonnen.</translation>
    </message>
    <message>
        <source>The parts of the interrupted run are gone or were changed: the file is converted from the start.</source>
        <translation>Die Teile des unterbrochenen Laufs sind nicht mehr da oder wurden geändert: Die Datei wird von Anfang an konvertiert.</translation>
    </message>
    <message>
        <source>This part of the interrupted run is not whole: it is converted again.</source>
        <translation>Dieser Teil des unterbrochenen Laufs ist nicht vollständig: Er wird erneut konvertiert.</translation>
    </message>
    <message>
        <source>Parts kept from the interrupted run: %1 of %2.</source>
        <translation>Aus dem unterbrochenen Lauf behaltene Teile: %1 von %2.</translation>
    </message>
    <message>
        <source>; %1 %2 of %3 parts</source>
        <translation>; %1 %2 von %3 Teilen</translation>
    </message>
    <message>
        <source>The parts kept from the interrupted run do not fit the file now: it is converted from the start.</source>
        <translation>Die aus dem unterbrochenen Lauf behaltenen Teile passen nicht mehr zur Datei: Sie wird von Anfang an konvertiert.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Qt&apos;s own options are taken too, before any file: -platform NAME[:OPTIONS], -platformpluginpath PATH, -platformtheme NAME, -plugin NAME, -style NAME, -stylesheet FILE, -reverse, -widgetcount, -qwindowgeometry GEOMETRY, -qwindowtitle TITLE, -qwindowicon ICON, -session NAME, and on X11 -display DISPLAY and -geometry GEOMETRY.
Everything after -- is a file, also what looks like an option.</source>
        <translation>Auch die Optionen von Qt werden angenommen, vor jeder Datei: -platform NAME[:OPTIONEN], -platformpluginpath PFAD, -platformtheme NAME, -plugin NAME, -style NAME, -stylesheet DATEI, -reverse, -widgetcount, -qwindowgeometry GEOMETRIE, -qwindowtitle TITEL, -qwindowicon SYMBOL, -session NAME und unter X11 -display ANZEIGE und -geometry GEOMETRIE.
Alles nach -- ist eine Datei, auch was wie eine Option aussieht.</translation>
    </message>
    <message>
        <source>Converts Xvid AVI files to other kinds of video and sound, and videos to Xvid.</source>
        <translation>Konvertiert Xvid-AVI-Dateien in andere Video- und Audioformate und Videos in Xvid.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>The videos to convert, one after another, chosen as in the window.</source>
        <translation>Die zu konvertierenden Videos, eines nach dem anderen, gewählt wie im Fenster.</translation>
    </message>
    <message>
        <source>[file...] [-- file...]</source>
        <translation>[Datei...] [-- Datei...]</translation>
    </message>
</context>
</TS>
