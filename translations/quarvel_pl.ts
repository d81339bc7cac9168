<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Wyświetla pomoc dotyczącą opcji wiersza poleceń.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Wyświetla pomoc wraz z opcjami specyficznymi dla Qt.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Wyświetla numer wersji.</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[opcje]</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Sposób użycia: %1</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opcje:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argumenty:</translation>
    </message>
</context>
<context>
    <name>TQtDesktop</name>
    <message>
        <source>A video is being converted</source>
        <translation>Trwa konwersja wideo</translation>
    </message>
</context>
<context>
    <name>TXvidForm</name>
    <message>
        <source>Xvid videos (*.avi)|*.avi|All Files|*.*</source>
        <translation>Filmy Xvid (*.avi)|*.avi|Wszystkie pliki|*.*</translation>
    </message>
    <message>
        <source>All support videos|*.avi;*.rm;*.mp4;*.wmv;*.mov|AVI videos (*.avi)|*.avi|WMV videos (*.wmv)|*.wmv|RM videos (*.rm)|*.rm|MP4 videos (*.mp4)|*.mp4|MOV videos (*.mov)|*.mov|All files (*.*)|*.*</source>
        <translation>Wszystkie obsługiwane filmy|*.avi;*.rm;*.mp4;*.wmv;*.mov|Filmy AVI (*.avi)|*.avi|Filmy WMV (*.wmv)|*.wmv|Filmy RM (*.rm)|*.rm|Filmy MP4 (*.mp4)|*.mp4|Filmy MOV (*.mov)|*.mov|Wszystkie pliki (*.*)|*.*</translation>
    </message>
    <message>
        <source>Please input one video file to convert.</source>
        <translation>Wskaż plik wideo do konwersji.</translation>
    </message>
    <message>
        <source>The input video file not exists.</source>
        <translation>Wejściowy plik wideo nie istnieje.</translation>
    </message>
    <message>
        <source>Some needed files missed, you may be need resinatll this software.</source>
        <translation>Brakuje potrzebnych plików; być może trzeba ponownie zainstalować program.</translation>
    </message>
    <message>
        <source>Can&apos;t start convert process.</source>
        <translation>Nie można uruchomić procesu konwersji.</translation>
    </message>
    <message>
        <source>Please Select a Output Video Folder</source>
        <translation>Wybierz folder wyjściowy dla wideo</translation>
    </message>
    <message>
        <source>&amp;Convert</source>
        <translation>&amp;Konwertuj</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>Output Formats</source>
        <translation>Formaty wyjściowe</translation>
    </message>
    <message>
        <source>Xvid File</source>
        <translation>Plik Xvid</translation>
    </message>
    <message>
        <source>Choose the video file (%1)</source>
        <translation>Wybierz plik wideo (%1)</translation>
    </message>
    <message>
        <source>Choose the video file</source>
        <translation>Wybierz plik wideo</translation>
    </message>
    <message>
        <source>Files to convert</source>
        <translation>Pliki do konwersji</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>Folder wyjściowy</translation>
    </message>
    <message>
        <source>Choose the output folder (%1)</source>
        <translation>Wybierz folder wyjściowy (%1)</translation>
    </message>
    <message>
        <source>Choose the output folder</source>
        <translation>Wybierz folder wyjściowy</translation>
    </message>
    <message>
        <source>Convert Log</source>
        <translation>Dziennik konwersji</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Kierunek</translation>
    </message>
    <message>
        <source>Xvid to Video</source>
        <translation>Xvid → film</translation>
    </message>
    <message>
        <source>Video to Xvid</source>
        <translation>Film → Xvid</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Postęp</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>Za&amp;trzymaj</translation>
    </message>
    <message>
        <source>&amp;Open Folder</source>
        <translation>&amp;Folder</translation>
    </message>
    <message>
        <source>Show the converted file&apos;s folder</source>
        <translation>Pokaż folder przekonwertowanego pliku</translation>
    </message>
    <message>
        <source>Not taken: %1 (%2)</source>
        <translation>Nie przyjęto: %1 (%2)</translation>
    </message>
    <message>
        <source>Not taken: %1 (not a file)</source>
        <translation>Nie przyjęto: %1 (to nie plik)</translation>
    </message>
    <message>
        <source>Not taken: %1 (no such file)</source>
        <translation>Nie przyjęto: %1 (brak takiego pliku)</translation>
    </message>
    <message>
        <source>Short: %1% of the input</source>
        <translation>Niepełny: %1% wejścia</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Niepowodzenie</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Zatrzymano</translation>
    </message>
    <message>
        <source>No output</source>
        <translation>Brak wyniku</translation>
    </message>
    <message>
        <source>Conversion stopped</source>
        <translation>Konwersja zatrzymana</translation>
    </message>
    <message>
        <source>%1 written</source>
        <translation>Zapisano %1</translation>
    </message>
    <message>
        <source>Conversion failed</source>
        <translation>Konwersja nie powiodła się</translation>
    </message>
    <message>
        <source>Conversion wrote no output</source>
        <translation>Konwersja nie zapisała wyniku</translation>
    </message>
    <message>
        <source>Paused · %1</source>
        <translation>Pauza · %1</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Trwa konwersja</translation>
    </message>
    <message>
        <source>%1–%2 of %3</source>
        <translation>%1–%2 z %3</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 z %2</translation>
    </message>
    <message>
        <source>When done: do nothing</source>
        <translation>Po zakończeniu: nic nie rób</translation>
    </message>
    <message>
        <source>When done: quit Quarvel</source>
        <translation>Po zakończeniu: zamknij Quarvel</translation>
    </message>
    <message>
        <source>When done: sleep</source>
        <translation>Po zakończeniu: uśpij</translation>
    </message>
    <message>
        <source>When done: shut down</source>
        <translation>Po zakończeniu: wyłącz</translation>
    </message>
    <message>
        <source>When done</source>
        <translation>Po zakończeniu</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Wznów</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Wstrzymaj</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Cancelled: a new conversion has started.</source>
        <translation>Anulowano: rozpoczęto nową konwersję.</translation>
    </message>
    <message>
        <source>The computer was asked to sleep.</source>
        <translation>Zażądano uśpienia komputera.</translation>
    </message>
    <message>
        <source>The computer was asked to shut down.</source>
        <translation>Zażądano wyłączenia komputera.</translation>
    </message>
    <message>
        <source>Cannot open %1:
the desktop has no program to open it.</source>
        <translation>Nie można otworzyć %1:
pulpit nie ma programu, który to otworzy.</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Nieznany błąd.</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Błąd: %1</translation>
    </message>
    <message>
        <source>Video File</source>
        <translation>Plik wideo</translation>
    </message>
    <message>
        <source>Cancelled: nothing is done now that the conversion is over.</source>
        <translation>Anulowano: po zakończeniu konwersji nic nie zostanie zrobione.</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 converted</source>
        <translation>
            <numerusform>Gotowe %n z %1</numerusform>
            <numerusform>Gotowe %n z %1</numerusform>
            <numerusform>Gotowe %n z %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 files converted</source>
        <translation>
            <numerusform>Przekonwertowano %n plik z %1</numerusform>
            <numerusform>Przekonwertowano %n pliki z %1</numerusform>
            <numerusform>Przekonwertowano %n plików z %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>   … %n before</source>
        <translation>
            <numerusform>   … %n wcześniej</numerusform>
            <numerusform>   … %n wcześniej</numerusform>
            <numerusform>   … %n wcześniej</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>   … %n more</source>
        <translation>
            <numerusform>   … jeszcze %n</numerusform>
            <numerusform>   … jeszcze %n</numerusform>
            <numerusform>   … jeszcze %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Quitting in %n s. Press Cancel to stay.</source>
        <translation>
            <numerusform>Zamknięcie za %n s. Naciśnij Anuluj, aby przerwać.</numerusform>
            <numerusform>Zamknięcie za %n s. Naciśnij Anuluj, aby przerwać.</numerusform>
            <numerusform>Zamknięcie za %n s. Naciśnij Anuluj, aby przerwać.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sleeping in %n s. Press Cancel to stay.</source>
        <translation>
            <numerusform>Uśpienie za %n s. Naciśnij Anuluj, aby przerwać.</numerusform>
            <numerusform>Uśpienie za %n s. Naciśnij Anuluj, aby przerwać.</numerusform>
            <numerusform>Uśpienie za %n s. Naciśnij Anuluj, aby przerwać.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Shutting down in %n s. Press Cancel to stay.</source>
        <translation>
            <numerusform>Wyłączenie za %n s. Naciśnij Anuluj, aby przerwać.</numerusform>
            <numerusform>Wyłączenie za %n s. Naciśnij Anuluj, aby przerwać.</numerusform>
            <numerusform>Wyłączenie za %n s. Naciśnij Anuluj, aby przerwać.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cancel (%n)</source>
        <translation>
            <numerusform>Anuluj (%n)</numerusform>
            <numerusform>Anuluj (%n)</numerusform>
            <numerusform>Anuluj (%n)</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot open the folder %1:
the desktop has no program to open it.</source>
        <translation>Nie można otworzyć folderu %1:
pulpit nie ma programu, który go otworzy.</translation>
    </message>
    <message>
        <source>The work was interrupted:</source>
        <translation>Praca została przerwana:</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Kontynuuj</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Odrzuć</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>%1% · %2 left</source>
        <translation>%1% · zost. %2</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Please select one output video format.</source>
        <translation>Wybierz format wyjściowy.</translation>
    </message>
    <message>
        <source>Conversion failed</source>
        <translation>Konwersja nie powiodła się</translation>
    </message>
    <message>
        <source>Conversion failed (how the converter ended could not be learnt)</source>
        <translation>Konwersja nie powiodła się (nie wiadomo, jak zakończył się konwerter)</translation>
    </message>
    <message>
        <source>Conversion failed (killed by signal %1)</source>
        <translation>Konwersja nie powiodła się (zabity sygnałem %1)</translation>
    </message>
    <message>
        <source>Conversion failed (exit code %1)</source>
        <translation>Konwersja nie powiodła się (kod wyjścia %1)</translation>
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
        <translation>[%1 z %2] %3</translation>
    </message>
    <message>
        <source>%1 of %2 · %3</source>
        <translation>%1/%2 · %3</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 z %2</translation>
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
        <translation>Plik wejściowy nie jest zwykłym plikiem: potoku, urządzenia ani gniazda nie można przekonwertować.</translation>
    </message>
    <message>
        <source>The file name is not valid text: rename it.</source>
        <translation>Nazwa pliku nie jest poprawnym tekstem: zmień ją.</translation>
    </message>
    <message>
        <source>The input is not a video or sound file that can be converted.</source>
        <translation>Plik wejściowy nie jest plikiem wideo ani dźwiękowym, który można przekonwertować.</translation>
    </message>
    <message>
        <source>The input has no sound to convert.</source>
        <translation>Plik wejściowy nie zawiera dźwięku do konwersji.</translation>
    </message>
    <message>
        <source>The input has no video to convert.</source>
        <translation>Plik wejściowy nie zawiera wideo do konwersji.</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>dysk jest pełny</translation>
    </message>
    <message>
        <source>the output is larger than the disk takes</source>
        <translation>wynik jest większy, niż przyjmuje dysk</translation>
    </message>
    <message>
        <source>no permission to read the input or write the output</source>
        <translation>brak uprawnień do odczytu pliku wejściowego lub zapisu pliku wyjściowego</translation>
    </message>
    <message>
        <source>the output folder is read-only</source>
        <translation>folder wyjściowy jest tylko do odczytu</translation>
    </message>
    <message>
        <source>the input is damaged or not a video</source>
        <translation>plik wejściowy jest uszkodzony lub nie jest wideo</translation>
    </message>
    <message>
        <source>the converter refused the options for this input</source>
        <translation>konwerter odrzucił opcje dla tego pliku wejściowego</translation>
    </message>
    <message>
        <source>the encoder refused the picture size</source>
        <translation>koder odrzucił rozmiar obrazu</translation>
    </message>
    <message>
        <source>the encoder refused the rate</source>
        <translation>koder odrzucił przepływność</translation>
    </message>
    <message>
        <source>the encoder refused the frame rate</source>
        <translation>koder odrzucił liczbę klatek na sekundę</translation>
    </message>
    <message>
        <source>the encoder refused the sound&apos;s channels</source>
        <translation>koder odrzucił kanały dźwięku</translation>
    </message>
    <message>
        <source>the encoder refused the sound&apos;s sample rate</source>
        <translation>koder odrzucił częstotliwość próbkowania dźwięku</translation>
    </message>
    <message>
        <source>the input has nothing this kind can hold</source>
        <translation>plik wejściowy nie zawiera niczego, co ten format może pomieścić</translation>
    </message>
    <message>
        <source>the kind cannot hold what the input holds</source>
        <translation>format nie może pomieścić zawartości pliku wejściowego</translation>
    </message>
    <message>
        <source>Conversion stopped.</source>
        <translation>Konwersja zatrzymana.</translation>
    </message>
    <message>
        <source>the output could not be finished</source>
        <translation>nie udało się dokończyć wyniku</translation>
    </message>
    <message>
        <source>The output folder is gone: %1</source>
        <translation>Folder wyjściowy zniknął: %1</translation>
    </message>
    <message>
        <source>The output file was replaced while it was written: %1</source>
        <translation>Plik wyjściowy został zastąpiony podczas zapisu: %1</translation>
    </message>
    <message>
        <source>The output file was removed while it was written: %1</source>
        <translation>Plik wyjściowy został usunięty podczas zapisu: %1</translation>
    </message>
    <message>
        <source>The output file was moved while it was written, from %1.</source>
        <translation>Plik wyjściowy został przeniesiony podczas zapisu, z %1.</translation>
    </message>
    <message>
        <source>The output is not a file: %1</source>
        <translation>Wynik nie jest plikiem: %1</translation>
    </message>
    <message>
        <source>Can&apos;t read the size of output file %1: %2.</source>
        <translation>Nie można odczytać rozmiaru pliku wyjściowego %1: %2.</translation>
    </message>
    <message>
        <source>Can&apos;t create output file.</source>
        <translation>Nie można utworzyć pliku wyjściowego.</translation>
    </message>
    <message>
        <source>The output could not be checked: the converter did not start again.</source>
        <translation>Nie udało się sprawdzić wyniku: konwerter nie uruchomił się ponownie.</translation>
    </message>
    <message>
        <source>the output does not open</source>
        <translation>wyniku nie można otworzyć</translation>
    </message>
    <message>
        <source>Output file: %1</source>
        <translation>Plik wyjściowy: %1</translation>
    </message>
    <message>
        <source>The output is shorter than the input: %1 of %2 (%3%).</source>
        <translation>Plik wyjściowy jest krótszy niż wejściowy: %1 z %2 (%3%).</translation>
    </message>
    <message>
        <source>The converter could not be paused; the conversion goes on.</source>
        <translation>Nie udało się wstrzymać konwertera; konwersja trwa dalej.</translation>
    </message>
    <message>
        <source>Conversion paused.</source>
        <translation>Konwersja wstrzymana.</translation>
    </message>
    <message>
        <source>Conversion resumed.</source>
        <translation>Konwersja wznowiona.</translation>
    </message>
    <message>
        <source>No free output name: every numbered name is taken.</source>
        <translation>Brak wolnej nazwy wyjściowej: wszystkie numerowane nazwy są zajęte.</translation>
    </message>
    <message>
        <source>no output</source>
        <translation>brak wyniku</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>niepowodzenie</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>zatrzymano</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>odrzucono</translation>
    </message>
    <message>
        <source>not started</source>
        <translation>nie rozpoczęto</translation>
    </message>
    <message>
        <source>The parts do not meet exactly: the file is converted as one.</source>
        <translation>Części nie stykają się dokładnie: plik jest konwertowany w całości.</translation>
    </message>
    <message>
        <source>Part %1 of %2: %3 to %4</source>
        <translation>Część %1 z %2: od %3 do %4</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <source>Joining the parts</source>
        <translation>Łączenie części</translation>
    </message>
    <message>
        <source>The input video file not exists.</source>
        <translation>Wejściowy plik wideo nie istnieje.</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>to nie zwykły plik</translation>
    </message>
    <message>
        <source>Can&apos;t start convert process.</source>
        <translation>Nie można uruchomić procesu konwersji.</translation>
    </message>
    <message numerus="yes">
        <source>[%n bytes of this file&apos;s messages were not kept]</source>
        <translation>
            <numerusform>[nie zachowano %n bajtu komunikatów dotyczących tego pliku]</numerusform>
            <numerusform>[nie zachowano %n bajtów komunikatów dotyczących tego pliku]</numerusform>
            <numerusform>[nie zachowano %n bajtów komunikatów dotyczących tego pliku]</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot use the output name %1:
%2.</source>
        <translation>Nie można użyć nazwy pliku wyjściowego %1:
%2.</translation>
    </message>
    <message>
        <source>Cannot use the output name %1: %2.</source>
        <translation>Nie można użyć nazwy pliku wyjściowego %1: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 files converted.</source>
        <translation>
            <numerusform>Przekonwertowano %n plik z %1.</numerusform>
            <numerusform>Przekonwertowano %n pliki z %1.</numerusform>
            <numerusform>Przekonwertowano %n plików z %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 files converted; not converted: %2.</source>
        <translation>
            <numerusform>Przekonwertowano %n plik z %1; nie przekonwertowano: %2.</numerusform>
            <numerusform>Przekonwertowano %n pliki z %1; nie przekonwertowano: %2.</numerusform>
            <numerusform>Przekonwertowano %n plików z %1; nie przekonwertowano: %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>The disk has no room for the parts: the file is converted as one.</source>
        <translation>Na dysku nie ma miejsca na części: plik jest konwertowany w całości.</translation>
    </message>
    <message>
        <source>Cannot make the output folder %1: a file or link of that name is in the way.</source>
        <translation>Nie można utworzyć folderu wyjściowego %1: ta nazwa jest już zajęta przez plik lub dowiązanie.</translation>
    </message>
    <message>
        <source>Cannot make the output folder %1: %2.</source>
        <translation>Nie można utworzyć folderu wyjściowego %1: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n file of another kind</source>
        <translation>
            <numerusform>%n plik innego rodzaju</numerusform>
            <numerusform>%n pliki innych rodzajów</numerusform>
            <numerusform>%n plików innych rodzajów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files of other kinds</source>
        <translation>
            <numerusform>%n plik innego rodzaju</numerusform>
            <numerusform>%n pliki innych rodzajów</numerusform>
            <numerusform>%n plików innych rodzajów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unreadable folder</source>
        <translation>
            <numerusform>%n nieczytelny folder</numerusform>
            <numerusform>%n nieczytelne foldery</numerusform>
            <numerusform>%n nieczytelnych folderów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unreadable folders</source>
        <translation>
            <numerusform>%n nieczytelny folder</numerusform>
            <numerusform>%n nieczytelne foldery</numerusform>
            <numerusform>%n nieczytelnych folderów</numerusform>
        </translation>
    </message>
    <message>
        <source>Not taken from %1: %2</source>
        <translation>Nie przyjęto z %1: %2</translation>
    </message>
    <message>
        <source>its output folder cannot be made</source>
        <translation>nie można utworzyć jego folderu wyjściowego</translation>
    </message>
    <message>
        <source>Not taken from %1: %2, %3</source>
        <translation>Nie przyjęto z %1: %2, %3</translation>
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
        <translation>Przewidywany rozmiar po zakończeniu: około %1 (szacunkowo)</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 i %n inny</numerusform>
            <numerusform>%1 i %n inne</numerusform>
            <numerusform>%1 i %n innych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n name that is not valid text</source>
        <translation>
            <numerusform>%n nazwa, która nie jest poprawnym tekstem</numerusform>
            <numerusform>%n nazwy, które nie są poprawnym tekstem</numerusform>
            <numerusform>%n nazw, które nie są poprawnym tekstem</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n names that are not valid text</source>
        <translation>
            <numerusform>%n nazwa, która nie jest poprawnym tekstem</numerusform>
            <numerusform>%n nazwy, które nie są poprawnym tekstem</numerusform>
            <numerusform>%n nazw, które nie są poprawnym tekstem</numerusform>
        </translation>
    </message>
    <message>
        <source>Not taken from %1: %2, %3, %4</source>
        <translation>Nie przyjęto z %1: %2, %3, %4</translation>
    </message>
    <message>
        <source>The record of an interrupted run is cut short or damaged: nothing of it is trusted.</source>
        <translation>Zapis przerwanego przebiegu jest ucięty lub uszkodzony: nic z niego nie zostanie użyte.</translation>
    </message>
    <message>
        <source>The record of an interrupted run was written by another version of the program: nothing of it is trusted.</source>
        <translation>Zapis przerwanego przebiegu pochodzi z innej wersji programu: nic z niego nie zostanie użyte.</translation>
    </message>
    <message>
        <source>%1 files to %2 in %3: %4 converted</source>
        <translation>Pliki: %1 do %2 w %3: przekonwertowane: %4</translation>
    </message>
    <message>
        <source>The input changed since it was converted: it starts over.</source>
        <translation>Plik wejściowy zmienił się od konwersji: zaczyna się od nowa.</translation>
    </message>
    <message>
        <source>The converted file is gone: it is converted again.</source>
        <translation>Przekonwertowanego pliku już nie ma: jest konwertowany ponownie.</translation>
    </message>
    <message>
        <source>The converted file is not the size it was: it is converted again.</source>
        <translation>Przekonwertowany plik nie ma już swojego rozmiaru: jest konwertowany ponownie.</translation>
    </message>
    <message>
        <source>Kept from the interrupted run: %1</source>
        <translation>Zachowane z przerwanego przebiegu: %1</translation>
    </message>
    <message>
        <source>Cannot make the output folder %1: it would not be below the output folder.</source>
        <translation>Nie można utworzyć folderu wyjściowego %1: nie leżałby wewnątrz folderu wyjściowego.</translation>
    </message>
    <message>
        <source>The input changed since it was converted, and the file at its output&apos;s name is not the one written then: it is left as it is, and the input is converted into the next free name.</source>
        <translation>Plik wejściowy zmienił się od konwersji, a plik o nazwie jego wyniku nie jest tym zapisanym wtedy: zostaje bez zmian, a plik wejściowy jest konwertowany pod następną wolną nazwę.</translation>
    </message>
    <message>
        <source>The file at the converted file&apos;s name is not the one written then: it is left as it is, and the input is converted again into the next free name.</source>
        <translation>Plik o nazwie przekonwertowanego pliku nie jest tym zapisanym wtedy: zostaje bez zmian, a plik wejściowy jest konwertowany ponownie pod następną wolną nazwę.</translation>
    </message>
    <message>
        <source>The converted file does not open: it is converted again.</source>
        <translation>Przekonwertowanego pliku nie można otworzyć: jest konwertowany ponownie.</translation>
    </message>
    <message>
        <source>The input changed since its parts were converted: it starts over.</source>
        <translation>Plik wejściowy zmienił się od konwersji jego części: zaczyna się od nowa.</translation>
    </message>
    <message>
        <source>The parts of the interrupted run are gone or were changed: the file is converted from the start.</source>
        <translation>Części przerwanego przebiegu zniknęły lub zostały zmienione: plik jest konwertowany od początku.</translation>
    </message>
    <message>
        <source>This part of the interrupted run is not whole: it is converted again.</source>
        <translation>Ta część przerwanego przebiegu nie jest cała: jest konwertowana ponownie.</translation>
    </message>
    <message>
        <source>Parts kept from the interrupted run: %1 of %2.</source>
        <translation>Części zachowane z przerwanego przebiegu: %1 z %2.</translation>
    </message>
    <message>
        <source>; %1 %2 of %3 parts</source>
        <translation>; %1 części: %2 z %3</translation>
    </message>
    <message>
        <source>The parts kept from the interrupted run do not fit the file now: it is converted from the start.</source>
        <translation>Części zachowane z przerwanego przebiegu nie pasują już do pliku: jest konwertowany od początku.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Qt&apos;s own options are taken too, before any file: -platform NAME[:OPTIONS], -platformpluginpath PATH, -platformtheme NAME, -plugin NAME, -style NAME, -stylesheet FILE, -reverse, -widgetcount, -qwindowgeometry GEOMETRY, -qwindowtitle TITLE, -qwindowicon ICON, -session NAME, and on X11 -display DISPLAY and -geometry GEOMETRY.
Everything after -- is a file, also what looks like an option.</source>
        <translation>Przyjmowane są też opcje samego Qt, przed każdym plikiem: -platform NAZWA[:OPCJE], -platformpluginpath ŚCIEŻKA, -platformtheme NAZWA, -plugin NAZWA, -style NAZWA, -stylesheet PLIK, -reverse, -widgetcount, -qwindowgeometry GEOMETRIA, -qwindowtitle TYTUŁ, -qwindowicon IKONA, -session NAZWA, a w X11 -display EKRAN i -geometry GEOMETRIA.
Wszystko po -- jest plikiem, także to, co wygląda jak opcja.</translation>
    </message>
    <message>
        <source>Converts Xvid AVI files to other kinds of video and sound, and videos to Xvid.</source>
        <translation>Konwertuje pliki Xvid AVI na inne formaty wideo i dźwięku, a filmy na Xvid.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>plik</translation>
    </message>
    <message>
        <source>The videos to convert, one after another, chosen as in the window.</source>
        <translation>Filmy do konwersji, jeden po drugim, wybrane jak w oknie.</translation>
    </message>
    <message>
        <source>[file...] [-- file...]</source>
        <translation>[plik...] [-- plik...]</translation>
    </message>
</context>
</TS>
