<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Mostra la guida alle opzioni della riga di comando.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Mostra la guida, incluse le opzioni specifiche di Qt.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Mostra le informazioni sulla versione.</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[opzioni]</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Utilizzo: %1</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opzioni:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Parametri:</translation>
    </message>
</context>
<context>
    <name>TQtDesktop</name>
    <message>
        <source>A video is being converted</source>
        <translation>Conversione di un video in corso</translation>
    </message>
</context>
<context>
    <name>TXvidForm</name>
    <message>
        <source>Xvid videos (*.avi)|*.avi|All Files|*.*</source>
        <translation>Video Xvid (*.avi)|*.avi|Tutti i file|*.*</translation>
    </message>
    <message>
        <source>All support videos|*.avi;*.rm;*.mp4;*.wmv;*.mov|AVI videos (*.avi)|*.avi|WMV videos (*.wmv)|*.wmv|RM videos (*.rm)|*.rm|MP4 videos (*.mp4)|*.mp4|MOV videos (*.mov)|*.mov|All files (*.*)|*.*</source>
        <translation>Tutti i video supportati|*.avi;*.rm;*.mp4;*.wmv;*.mov|Video AVI (*.avi)|*.avi|Video WMV (*.wmv)|*.wmv|Video RM (*.rm)|*.rm|Video MP4 (*.mp4)|*.mp4|Video MOV (*.mov)|*.mov|Tutti i file (*.*)|*.*</translation>
    </message>
    <message>
        <source>Please input one video file to convert.</source>
        <translation>Indicare un file video da convertire.</translation>
    </message>
    <message>
        <source>The input video file not exists.</source>
        <translation>Il file video di input non esiste.</translation>
    </message>
    <message>
        <source>Some needed files missed, you may be need resinatll this software.</source>
        <translation>Mancano alcuni file necessari; potrebbe essere necessario reinstallare il programma.</translation>
    </message>
    <message>
        <source>Can&apos;t start convert process.</source>
        <translation>Impossibile avviare il processo di conversione.</translation>
    </message>
    <message>
        <source>Please Select a Output Video Folder</source>
        <translation>Selezionare una cartella di destinazione per il video</translation>
    </message>
    <message>
        <source>&amp;Convert</source>
        <translation>&amp;Converti</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Output Formats</source>
        <translation>Formati di output</translation>
    </message>
    <message>
        <source>Xvid File</source>
        <translation>File Xvid</translation>
    </message>
    <message>
        <source>Choose the video file (%1)</source>
        <translation>Scegli il file video (%1)</translation>
    </message>
    <message>
        <source>Choose the video file</source>
        <translation>Scegli il file video</translation>
    </message>
    <message>
        <source>Files to convert</source>
        <translation>File da convertire</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>Cartella di destinazione</translation>
    </message>
    <message>
        <source>Choose the output folder (%1)</source>
        <translation>Scegli la cartella di destinazione (%1)</translation>
    </message>
    <message>
        <source>Choose the output folder</source>
        <translation>Scegli la cartella di destinazione</translation>
    </message>
    <message>
        <source>Convert Log</source>
        <translation>Registro di conversione</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Direzione</translation>
    </message>
    <message>
        <source>Xvid to Video</source>
        <translation>Xvid in video</translation>
    </message>
    <message>
        <source>Video to Xvid</source>
        <translation>Video in Xvid</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Avanzamento</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Ferma</translation>
    </message>
    <message>
        <source>&amp;Open Folder</source>
        <translation>C&amp;artella</translation>
    </message>
    <message>
        <source>Show the converted file&apos;s folder</source>
        <translation>Mostra la cartella del file convertito</translation>
    </message>
    <message>
        <source>Not taken: %1 (%2)</source>
        <translation>Non accettato: %1 (%2)</translation>
    </message>
    <message>
        <source>Not taken: %1 (not a file)</source>
        <translation>Non accettato: %1 (non è un file)</translation>
    </message>
    <message>
        <source>Not taken: %1 (no such file)</source>
        <translation>Non accettato: %1 (file inesistente)</translation>
    </message>
    <message>
        <source>Short: %1% of the input</source>
        <translation>Incompleto: %1% dell&apos;input</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Non riuscito</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Interrotto</translation>
    </message>
    <message>
        <source>No output</source>
        <translation>Nessun output</translation>
    </message>
    <message>
        <source>Conversion stopped</source>
        <translation>Conversione interrotta</translation>
    </message>
    <message>
        <source>%1 written</source>
        <translation>%1 scritto</translation>
    </message>
    <message>
        <source>Conversion failed</source>
        <translation>Conversione non riuscita</translation>
    </message>
    <message>
        <source>Conversion wrote no output</source>
        <translation>La conversione non ha scritto nulla</translation>
    </message>
    <message>
        <source>Paused · %1</source>
        <translation>Pausa · %1</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Conversione in corso</translation>
    </message>
    <message>
        <source>%1–%2 of %3</source>
        <translation>%1–%2 di %3</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 di %2</translation>
    </message>
    <message>
        <source>When done: do nothing</source>
        <translation>Al termine: non fare nulla</translation>
    </message>
    <message>
        <source>When done: quit Quarvel</source>
        <translation>Al termine: chiudi Quarvel</translation>
    </message>
    <message>
        <source>When done: sleep</source>
        <translation>Al termine: sospendi</translation>
    </message>
    <message>
        <source>When done: shut down</source>
        <translation>Al termine: spegni</translation>
    </message>
    <message>
        <source>When done</source>
        <translation>Al termine</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Cancelled: a new conversion has started.</source>
        <translation>Annullato: è iniziata una nuova conversione.</translation>
    </message>
    <message>
        <source>The computer was asked to sleep.</source>
        <translation>È stata chiesta la sospensione del computer.</translation>
    </message>
    <message>
        <source>The computer was asked to shut down.</source>
        <translation>È stato chiesto lo spegnimento del computer.</translation>
    </message>
    <message>
        <source>Cannot open %1:
the desktop has no program to open it.</source>
        <translation>Impossibile aprire %1:
il desktop non ha un programma per aprirlo.</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Errore sconosciuto.</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Errore: %1</translation>
    </message>
    <message>
        <source>Video File</source>
        <translation>File video</translation>
    </message>
    <message>
        <source>Cancelled: nothing is done now that the conversion is over.</source>
        <translation>Annullato: non verrà fatto nulla ora che la conversione è terminata.</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 converted</source>
        <translation>
            <numerusform>%n su %1 convertito</numerusform>
            <numerusform>%n su %1 convertiti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 files converted</source>
        <translation>
            <numerusform>%n file convertito su %1</numerusform>
            <numerusform>%n file convertiti su %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>   … %n before</source>
        <translation>
            <numerusform>   … %n prima</numerusform>
            <numerusform>   … %n prima</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>   … %n more</source>
        <translation>
            <numerusform>   … altri %n</numerusform>
            <numerusform>   … altri %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Quitting in %n s. Press Cancel to stay.</source>
        <translation>
            <numerusform>Chiusura tra %n s. Premere Ferma per annullare.</numerusform>
            <numerusform>Chiusura tra %n s. Premere Ferma per annullare.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sleeping in %n s. Press Cancel to stay.</source>
        <translation>
            <numerusform>Sospensione tra %n s. Premere Ferma per annullare.</numerusform>
            <numerusform>Sospensione tra %n s. Premere Ferma per annullare.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Shutting down in %n s. Press Cancel to stay.</source>
        <translation>
            <numerusform>Spegnimento tra %n s. Premere Ferma per annullare.</numerusform>
            <numerusform>Spegnimento tra %n s. Premere Ferma per annullare.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cancel (%n)</source>
        <translation>
            <numerusform>Ferma (%n)</numerusform>
            <numerusform>Ferma (%n)</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot open the folder %1:
the desktop has no program to open it.</source>
        <translation>Impossibile aprire la cartella %1:
il desktop non ha un programma per aprirla.</translation>
    </message>
    <message>
        <source>The work was interrupted:</source>
        <translation>Il lavoro è stato interrotto:</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Continua</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Scarta</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>%1% · %2 left</source>
        <translation>%1% · resta %2</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Please select one output video format.</source>
        <translation>Selezionare un formato di output.</translation>
    </message>
    <message>
        <source>Conversion failed</source>
        <translation>Conversione non riuscita</translation>
    </message>
    <message>
        <source>Conversion failed (how the converter ended could not be learnt)</source>
        <translation>Conversione non riuscita (non è noto come è terminato il convertitore)</translation>
    </message>
    <message>
        <source>Conversion failed (killed by signal %1)</source>
        <translation>Conversione non riuscita (terminato dal segnale %1)</translation>
    </message>
    <message>
        <source>Conversion failed (exit code %1)</source>
        <translation>Conversione non riuscita (codice di uscita %1)</translation>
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
        <translation>[%1 di %2] %3</translation>
    </message>
    <message>
        <source>%1 of %2 · %3</source>
        <translation>%1/%2 · %3</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 di %2</translation>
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
        <translation>L&apos;input non è un file normale: una pipe, un dispositivo o un socket non si possono convertire.</translation>
    </message>
    <message>
        <source>The file name is not valid text: rename it.</source>
        <translation>Il nome del file non è un testo valido: rinominarlo.</translation>
    </message>
    <message>
        <source>The input is not a video or sound file that can be converted.</source>
        <translation>L&apos;input non è un file video o audio convertibile.</translation>
    </message>
    <message>
        <source>The input has no sound to convert.</source>
        <translation>L&apos;input non ha audio da convertire.</translation>
    </message>
    <message>
        <source>The input has no video to convert.</source>
        <translation>L&apos;input non ha video da convertire.</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>il disco è pieno</translation>
    </message>
    <message>
        <source>the output is larger than the disk takes</source>
        <translation>l&apos;output è più grande di quanto il disco accetti</translation>
    </message>
    <message>
        <source>no permission to read the input or write the output</source>
        <translation>nessun permesso per leggere l&apos;input o scrivere l&apos;output</translation>
    </message>
    <message>
        <source>the output folder is read-only</source>
        <translation>la cartella di destinazione è di sola lettura</translation>
    </message>
    <message>
        <source>the input is damaged or not a video</source>
        <translation>l&apos;input è danneggiato o non è un video</translation>
    </message>
    <message>
        <source>the converter refused the options for this input</source>
        <translation>il convertitore ha rifiutato le opzioni per questo input</translation>
    </message>
    <message>
        <source>the encoder refused the picture size</source>
        <translation>l&apos;encoder ha rifiutato la dimensione dell&apos;immagine</translation>
    </message>
    <message>
        <source>the encoder refused the rate</source>
        <translation>l&apos;encoder ha rifiutato il bitrate</translation>
    </message>
    <message>
        <source>the encoder refused the frame rate</source>
        <translation>l&apos;encoder ha rifiutato la frequenza dei fotogrammi</translation>
    </message>
    <message>
        <source>the encoder refused the sound&apos;s channels</source>
        <translation>l&apos;encoder ha rifiutato i canali dell&apos;audio</translation>
    </message>
    <message>
        <source>the encoder refused the sound&apos;s sample rate</source>
        <translation>l&apos;encoder ha rifiutato la frequenza di campionamento dell&apos;audio</translation>
    </message>
    <message>
        <source>the input has nothing this kind can hold</source>
        <translation>l&apos;input non contiene nulla che questo formato possa contenere</translation>
    </message>
    <message>
        <source>the kind cannot hold what the input holds</source>
        <translation>il formato non può contenere ciò che contiene l&apos;input</translation>
    </message>
    <message>
        <source>Conversion stopped.</source>
        <translation>Conversione interrotta.</translation>
    </message>
    <message>
        <source>the output could not be finished</source>
        <translation>non è stato possibile completare l&apos;output</translation>
    </message>
    <message>
        <source>The output folder is gone: %1</source>
        <translation>La cartella di destinazione non c&apos;è più: %1</translation>
    </message>
    <message>
        <source>The output file was replaced while it was written: %1</source>
        <translation>Il file di output è stato sostituito durante la scrittura: %1</translation>
    </message>
    <message>
        <source>The output file was removed while it was written: %1</source>
        <translation>Il file di output è stato rimosso durante la scrittura: %1</translation>
    </message>
    <message>
        <source>The output file was moved while it was written, from %1.</source>
        <translation>Il file di output è stato spostato durante la scrittura, da %1.</translation>
    </message>
    <message>
        <source>The output is not a file: %1</source>
        <translation>L&apos;output non è un file: %1</translation>
    </message>
    <message>
        <source>Can&apos;t read the size of output file %1: %2.</source>
        <translation>Impossibile leggere la dimensione del file di output %1: %2.</translation>
    </message>
    <message>
        <source>Can&apos;t create output file.</source>
        <translation>Impossibile creare il file di output.</translation>
    </message>
    <message>
        <source>The output could not be checked: the converter did not start again.</source>
        <translation>Impossibile verificare l&apos;output: il convertitore non è ripartito.</translation>
    </message>
    <message>
        <source>the output does not open</source>
        <translation>l&apos;output non si apre</translation>
    </message>
    <message>
        <source>Output file: %1</source>
        <translation>File di output: %1</translation>
    </message>
    <message>
        <source>The output is shorter than the input: %1 of %2 (%3%).</source>
        <translation>L&apos;output è più breve dell&apos;input: %1 di %2 (%3%).</translation>
    </message>
    <message>
        <source>The converter could not be paused; the conversion goes on.</source>
        <translation>Impossibile mettere in pausa il convertitore; la conversione continua.</translation>
    </message>
    <message>
        <source>Conversion paused.</source>
        <translation>Conversione in pausa.</translation>
    </message>
    <message>
        <source>Conversion resumed.</source>
        <translation>Conversione ripresa.</translation>
    </message>
    <message>
        <source>No free output name: every numbered name is taken.</source>
        <translation>Nessun nome di output libero: tutti i nomi numerati sono occupati.</translation>
    </message>
    <message>
        <source>no output</source>
        <translation>nessun output</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>non riuscito</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>interrotto</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>rifiutato</translation>
    </message>
    <message>
        <source>not started</source>
        <translation>non avviato</translation>
    </message>
    <message>
        <source>The parts do not meet exactly: the file is converted as one.</source>
        <translation>Le parti non combaciano esattamente: il file viene convertito per intero.</translation>
    </message>
    <message>
        <source>Part %1 of %2: %3 to %4</source>
        <translation>Parte %1 di %2: da %3 a %4</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Joining the parts</source>
        <translation>Unione delle parti</translation>
    </message>
    <message>
        <source>The input video file not exists.</source>
        <translation>Il file video di input non esiste.</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>Can&apos;t start convert process.</source>
        <translation>Impossibile avviare il processo di conversione.</translation>
    </message>
    <message numerus="yes">
        <source>[%n bytes of this file&apos;s messages were not kept]</source>
        <translation>
            <numerusform>[%n byte dei messaggi di questo file non è stato conservato]</numerusform>
            <numerusform>[%n byte dei messaggi di questo file non sono stati conservati]</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot use the output name %1:
%2.</source>
        <translation>Impossibile usare il nome di output %1:
%2.</translation>
    </message>
    <message>
        <source>Cannot use the output name %1: %2.</source>
        <translation>Impossibile usare il nome di output %1: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 files converted.</source>
        <translation>
            <numerusform>%n file convertito su %1.</numerusform>
            <numerusform>%n file convertiti su %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 files converted; not converted: %2.</source>
        <translation>
            <numerusform>%n file convertito su %1; nessuna conversione per %2.</numerusform>
            <numerusform>%n file convertiti su %1; nessuna conversione per %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>The disk has no room for the parts: the file is converted as one.</source>
        <translation>Sul disco non c&apos;è spazio per le parti: il file viene convertito per intero.</translation>
    </message>
    <message>
        <source>Cannot make the output folder %1: a file or link of that name is in the way.</source>
        <translation>Impossibile creare la cartella di destinazione %1: esiste già un file o un collegamento con quel nome.</translation>
    </message>
    <message>
        <source>Cannot make the output folder %1: %2.</source>
        <translation>Impossibile creare la cartella di destinazione %1: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n file of another kind</source>
        <translation>
            <numerusform>%n file di altro tipo</numerusform>
            <numerusform>%n file di altri tipi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files of other kinds</source>
        <translation>
            <numerusform>%n file di altro tipo</numerusform>
            <numerusform>%n file di altri tipi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unreadable folder</source>
        <translation>
            <numerusform>%n cartella illeggibile</numerusform>
            <numerusform>%n cartelle illeggibili</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unreadable folders</source>
        <translation>
            <numerusform>%n cartella illeggibile</numerusform>
            <numerusform>%n cartelle illeggibili</numerusform>
        </translation>
    </message>
    <message>
        <source>Not taken from %1: %2</source>
        <translation>Non accettato da %1: %2</translation>
    </message>
    <message>
        <source>its output folder cannot be made</source>
        <translation>la sua cartella di destinazione non può essere creata</translation>
    </message>
    <message>
        <source>Not taken from %1: %2, %3</source>
        <translation>Non accettato da %1: %2, %3</translation>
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
        <translation>Dimensione prevista alla fine: circa %1 (stima)</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 e %n altro</numerusform>
            <numerusform>%1 e altri %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n name that is not valid text</source>
        <translation>
            <numerusform>%n nome che non è testo valido</numerusform>
            <numerusform>%n nomi che non sono testo valido</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n names that are not valid text</source>
        <translation>
            <numerusform>%n nome che non è testo valido</numerusform>
            <numerusform>%n nomi che non sono testo valido</numerusform>
        </translation>
    </message>
    <message>
        <source>Not taken from %1: %2, %3, %4</source>
        <translation>Non accettato da %1: %2, %3, %4</translation>
    </message>
    <message>
        <source>The record of an interrupted run is cut short or damaged: nothing of it is trusted.</source>
        <translation>Il registro di un&apos;esecuzione interrotta è troncato o danneggiato: non se ne usa nulla.</translation>
    </message>
    <message>
        <source>The record of an interrupted run was written by another version of the program: nothing of it is trusted.</source>
        <translation>Il registro di un&apos;esecuzione interrotta è stato scritto da un&apos;altra versione del programma: non se ne usa nulla.</translation>
    </message>
    <message>
        <source>%1 files to %2 in %3: %4 converted</source>
        <translation>%1 file in %2 in %3: %4 convertiti</translation>
    </message>
    <message>
        <source>The input changed since it was converted: it starts over.</source>
        <translation>L&apos;input è cambiato dopo la conversione: si ricomincia.</translation>
    </message>
    <message>
        <source>The converted file is gone: it is converted again.</source>
        <translation>Il file convertito non c&apos;è più: viene convertito di nuovo.</translation>
    </message>
    <message>
        <source>The converted file is not the size it was: it is converted again.</source>
        <translation>Il file convertito non ha più la sua dimensione: viene convertito di nuovo.</translation>
    </message>
    <message>
        <source>Kept from the interrupted run: %1</source>
        <translation>Tenuto dall&apos;esecuzione interrotta: %1</translation>
    </message>
    <message>
        <source>Cannot make the output folder %1: it would not be below the output folder.</source>
        <translation>Impossibile creare la cartella di output %1: non sarebbe sotto la cartella di output.</translation>
    </message>
    <message>
        <source>The input changed since it was converted, and the file at its output&apos;s name is not the one written then: it is left as it is, and the input is converted into the next free name.</source>
        <translation>L&apos;input è cambiato da quando è stato convertito, e il file con il nome del suo output non è quello scritto allora: viene lasciato com&apos;è, e l&apos;input viene convertito con il prossimo nome libero.</translation>
    </message>
    <message>
        <source>The file at the converted file&apos;s name is not the one written then: it is left as it is, and the input is converted again into the next free name.</source>
        <translation>Il file con il nome del file convertito non è quello scritto allora: viene lasciato com&apos;è, e l&apos;input viene convertito di nuovo con il prossimo nome libero.</translation>
    </message>
    <message>
        <source>The converted file does not open: it is converted again.</source>
        <translation>Il file convertito non si apre: viene convertito di nuovo.</translation>
    </message>
    <message>
        <source>The input changed since its parts were converted: it starts over.</source>
        <translation>L&apos;input è cambiato dopo la conversione delle sue parti: si ricomincia.</translation>
    </message>
    <message>
        <source>The parts of the interrupted run are gone or were changed: the file is converted from the start.</source>
        <translation>Le parti dell&apos;esecuzione interrotta non ci sono più o sono cambiate: il file viene convertito dall&apos;inizio.</translation>
    </message>
    <message>
        <source>This part of the interrupted run is not whole: it is converted again.</source>
        <translation>Questa parte dell&apos;esecuzione interrotta non è completa: viene convertita di nuovo.</translation>
    </message>
    <message>
        <source>Parts kept from the interrupted run: %1 of %2.</source>
        <translation>Parti tenute dall&apos;esecuzione interrotta: %1 di %2.</translation>
    </message>
    <message>
        <source>; %1 %2 of %3 parts</source>
        <translation>; %1 %2 di %3 parti</translation>
    </message>
    <message>
        <source>The parts kept from the interrupted run do not fit the file now: it is converted from the start.</source>
        <translation>Le parti tenute dall&apos;esecuzione interrotta non corrispondono più al file: viene convertito dall&apos;inizio.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Qt&apos;s own options are taken too, before any file: -platform NAME[:OPTIONS], -platformpluginpath PATH, -platformtheme NAME, -plugin NAME, -style NAME, -stylesheet FILE, -reverse, -widgetcount, -qwindowgeometry GEOMETRY, -qwindowtitle TITLE, -qwindowicon ICON, -session NAME, and on X11 -display DISPLAY and -geometry GEOMETRY.
Everything after -- is a file, also what looks like an option.</source>
        <translation>Sono accettate anche le opzioni di Qt, prima di qualsiasi file: -platform NOME[:OPZIONI], -platformpluginpath PERCORSO, -platformtheme NOME, -plugin NOME, -style NOME, -stylesheet FILE, -reverse, -widgetcount, -qwindowgeometry GEOMETRIA, -qwindowtitle TITOLO, -qwindowicon ICONA, -session NOME e, su X11, -display DISPLAY e -geometry GEOMETRIA.
Tutto ciò che segue -- è un file, anche ciò che sembra un&apos;opzione.</translation>
    </message>
    <message>
        <source>Converts Xvid AVI files to other kinds of video and sound, and videos to Xvid.</source>
        <translation>Converte file AVI Xvid in altri formati video e audio, e video in Xvid.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>file</translation>
    </message>
    <message>
        <source>The videos to convert, one after another, chosen as in the window.</source>
        <translation>I video da convertire, uno dopo l&apos;altro, scelti come nella finestra.</translation>
    </message>
    <message>
        <source>[file...] [-- file...]</source>
        <translation>[file...] [-- file...]</translation>
    </message>
</context>
</TS>
