<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Вывод справки по параметрам командной строки.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Вывод справки с особыми параметрами Qt.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Показать сведения о версии.</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[параметры]</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Использование: %1</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Параметры:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Аргументы:</translation>
    </message>
</context>
<context>
    <name>TQtDesktop</name>
    <message>
        <source>A video is being converted</source>
        <translation>Идёт конвертация видео</translation>
    </message>
</context>
<context>
    <name>TXvidForm</name>
    <message>
        <source>Xvid videos (*.avi)|*.avi|All Files|*.*</source>
        <translation>Видео Xvid (*.avi)|*.avi|Все файлы|*.*</translation>
    </message>
    <message>
        <source>All support videos|*.avi;*.rm;*.mp4;*.wmv;*.mov|AVI videos (*.avi)|*.avi|WMV videos (*.wmv)|*.wmv|RM videos (*.rm)|*.rm|MP4 videos (*.mp4)|*.mp4|MOV videos (*.mov)|*.mov|All files (*.*)|*.*</source>
        <translation>Все поддерживаемые видео|*.avi;*.rm;*.mp4;*.wmv;*.mov|Видео AVI (*.avi)|*.avi|Видео WMV (*.wmv)|*.wmv|Видео RM (*.rm)|*.rm|Видео MP4 (*.mp4)|*.mp4|Видео MOV (*.mov)|*.mov|Все файлы (*.*)|*.*</translation>
    </message>
    <message>
        <source>Please input one video file to convert.</source>
        <translation>Укажите видеофайл для конвертации.</translation>
    </message>
    <message>
        <source>The input video file not exists.</source>
        <translation>Входной видеофайл не существует.</translation>
    </message>
    <message>
        <source>Some needed files missed, you may be need resinatll this software.</source>
        <translation>Отсутствуют нужные файлы; возможно, программу нужно переустановить.</translation>
    </message>
    <message>
        <source>Can&apos;t start convert process.</source>
        <translation>Не удаётся запустить процесс конвертации.</translation>
    </message>
    <message>
        <source>Please Select a Output Video Folder</source>
        <translation>Выберите папку для выходного видео</translation>
    </message>
    <message>
        <source>&amp;Convert</source>
        <translation>&amp;Старт</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>Output Formats</source>
        <translation>Форматы вывода</translation>
    </message>
    <message>
        <source>Xvid File</source>
        <translation>Файл Xvid</translation>
    </message>
    <message>
        <source>Choose the video file (%1)</source>
        <translation>Выбрать видеофайл (%1)</translation>
    </message>
    <message>
        <source>Choose the video file</source>
        <translation>Выбрать видеофайл</translation>
    </message>
    <message>
        <source>Files to convert</source>
        <translation>Файлы для конвертации</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>Папка вывода</translation>
    </message>
    <message>
        <source>Choose the output folder (%1)</source>
        <translation>Выбрать папку вывода (%1)</translation>
    </message>
    <message>
        <source>Choose the output folder</source>
        <translation>Выбрать папку вывода</translation>
    </message>
    <message>
        <source>Convert Log</source>
        <translation>Журнал конвертации</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Направление</translation>
    </message>
    <message>
        <source>Xvid to Video</source>
        <translation>Xvid в видео</translation>
    </message>
    <message>
        <source>Video to Xvid</source>
        <translation>Видео в Xvid</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Ход выполнения</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>Ст&amp;оп</translation>
    </message>
    <message>
        <source>&amp;Open Folder</source>
        <translation>&amp;Папка</translation>
    </message>
    <message>
        <source>Show the converted file&apos;s folder</source>
        <translation>Показать папку с конвертированным файлом</translation>
    </message>
    <message>
        <source>Not taken: %1 (%2)</source>
        <translation>Не принято: %1 (%2)</translation>
    </message>
    <message>
        <source>Not taken: %1 (not a file)</source>
        <translation>Не принято: %1 (не файл)</translation>
    </message>
    <message>
        <source>Not taken: %1 (no such file)</source>
        <translation>Не принято: %1 (файл не найден)</translation>
    </message>
    <message>
        <source>Short: %1% of the input</source>
        <translation>Неполный: %1% от входного</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Остановлено</translation>
    </message>
    <message>
        <source>No output</source>
        <translation>Нет результата</translation>
    </message>
    <message>
        <source>Conversion stopped</source>
        <translation>Конвертация остановлена</translation>
    </message>
    <message>
        <source>%1 written</source>
        <translation>Записан файл %1</translation>
    </message>
    <message>
        <source>Conversion failed</source>
        <translation>Ошибка конвертации</translation>
    </message>
    <message>
        <source>Conversion wrote no output</source>
        <translation>Конвертация не записала результат</translation>
    </message>
    <message>
        <source>Paused · %1</source>
        <translation>Пауза · %1</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Идёт конвертация</translation>
    </message>
    <message>
        <source>%1–%2 of %3</source>
        <translation>%1–%2 из %3</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 из %2</translation>
    </message>
    <message>
        <source>When done: do nothing</source>
        <translation>По завершении: ничего не делать</translation>
    </message>
    <message>
        <source>When done: quit Quarvel</source>
        <translation>По завершении: выйти из Quarvel</translation>
    </message>
    <message>
        <source>When done: sleep</source>
        <translation>По завершении: спящий режим</translation>
    </message>
    <message>
        <source>When done: shut down</source>
        <translation>По завершении: выключить</translation>
    </message>
    <message>
        <source>When done</source>
        <translation>По завершении</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Cancelled: a new conversion has started.</source>
        <translation>Отменено: началась новая конвертация.</translation>
    </message>
    <message>
        <source>The computer was asked to sleep.</source>
        <translation>Компьютеру отправлен запрос на переход в спящий режим.</translation>
    </message>
    <message>
        <source>The computer was asked to shut down.</source>
        <translation>Компьютеру отправлен запрос на выключение.</translation>
    </message>
    <message>
        <source>Cannot open %1:
the desktop has no program to open it.</source>
        <translation>Не удаётся открыть %1:
в системе нет программы для этого.</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Неизвестная ошибка.</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Ошибка: %1</translation>
    </message>
    <message>
        <source>Video File</source>
        <translation>Видеофайл</translation>
    </message>
    <message>
        <source>Cancelled: nothing is done now that the conversion is over.</source>
        <translation>Отменено: после конвертации ничего не будет сделано.</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 converted</source>
        <translation>
            <numerusform>Готово %n из %1</numerusform>
            <numerusform>Готово %n из %1</numerusform>
            <numerusform>Готово %n из %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 files converted</source>
        <translation>
            <numerusform>Конвертирован %n файл из %1</numerusform>
            <numerusform>Конвертировано %n файла из %1</numerusform>
            <numerusform>Конвертировано %n файлов из %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>   … %n before</source>
        <translation>
            <numerusform>   … ещё %n выше</numerusform>
            <numerusform>   … ещё %n выше</numerusform>
            <numerusform>   … ещё %n выше</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>   … %n more</source>
        <translation>
            <numerusform>   … ещё %n</numerusform>
            <numerusform>   … ещё %n</numerusform>
            <numerusform>   … ещё %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Quitting in %n s. Press Cancel to stay.</source>
        <translation>
            <numerusform>Выход через %n с. Нажмите «Стоп», чтобы отменить.</numerusform>
            <numerusform>Выход через %n с. Нажмите «Стоп», чтобы отменить.</numerusform>
            <numerusform>Выход через %n с. Нажмите «Стоп», чтобы отменить.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sleeping in %n s. Press Cancel to stay.</source>
        <translation>
            <numerusform>Спящий режим через %n с. Нажмите «Стоп», чтобы отменить.</numerusform>
            <numerusform>Спящий режим через %n с. Нажмите «Стоп», чтобы отменить.</numerusform>
            <numerusform>Спящий режим через %n с. Нажмите «Стоп», чтобы отменить.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Shutting down in %n s. Press Cancel to stay.</source>
        <translation>
            <numerusform>Выключение через %n с. Нажмите «Стоп», чтобы отменить.</numerusform>
            <numerusform>Выключение через %n с. Нажмите «Стоп», чтобы отменить.</numerusform>
            <numerusform>Выключение через %n с. Нажмите «Стоп», чтобы отменить.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cancel (%n)</source>
        <translation>
            <numerusform>Стоп (%n)</numerusform>
            <numerusform>Стоп (%n)</numerusform>
            <numerusform>Стоп (%n)</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot open the folder %1:
the desktop has no program to open it.</source>
        <translation>Не удаётся открыть папку %1:
в системе нет программы для этого.</translation>
    </message>
    <message>
        <source>The work was interrupted:</source>
        <translation>Работа была прервана:</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Продолжить</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Отбросить</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>%1% · %2 left</source>
        <translation>%1% · ещё %2</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Please select one output video format.</source>
        <translation>Выберите формат вывода.</translation>
    </message>
    <message>
        <source>Conversion failed</source>
        <translation>Ошибка конвертации</translation>
    </message>
    <message>
        <source>Conversion failed (how the converter ended could not be learnt)</source>
        <translation>Ошибка конвертации (неизвестно, как завершился конвертер)</translation>
    </message>
    <message>
        <source>Conversion failed (killed by signal %1)</source>
        <translation>Ошибка конвертации (завершён сигналом %1)</translation>
    </message>
    <message>
        <source>Conversion failed (exit code %1)</source>
        <translation>Ошибка конвертации (код выхода %1)</translation>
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
        <translation>[%1 из %2] %3</translation>
    </message>
    <message>
        <source>%1 of %2 · %3</source>
        <translation>%1/%2 · %3</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 из %2</translation>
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
        <translation>Входные данные не являются обычным файлом: канал, устройство или сокет конвертировать нельзя.</translation>
    </message>
    <message>
        <source>The file name is not valid text: rename it.</source>
        <translation>Имя файла не является допустимым текстом: переименуйте его.</translation>
    </message>
    <message>
        <source>The input is not a video or sound file that can be converted.</source>
        <translation>Входной файл не является видео- или звуковым файлом, который можно конвертировать.</translation>
    </message>
    <message>
        <source>The input has no sound to convert.</source>
        <translation>Во входном файле нет звука для конвертации.</translation>
    </message>
    <message>
        <source>The input has no video to convert.</source>
        <translation>Во входном файле нет видео для конвертации.</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>диск заполнен</translation>
    </message>
    <message>
        <source>the output is larger than the disk takes</source>
        <translation>выходной файл больше, чем допускает диск</translation>
    </message>
    <message>
        <source>no permission to read the input or write the output</source>
        <translation>нет прав на чтение входного или запись выходного файла</translation>
    </message>
    <message>
        <source>the output folder is read-only</source>
        <translation>папка вывода доступна только для чтения</translation>
    </message>
    <message>
        <source>the input is damaged or not a video</source>
        <translation>входной файл повреждён или не является видео</translation>
    </message>
    <message>
        <source>the converter refused the options for this input</source>
        <translation>конвертер отклонил параметры для этого файла</translation>
    </message>
    <message>
        <source>the encoder refused the picture size</source>
        <translation>кодировщик отклонил размер изображения</translation>
    </message>
    <message>
        <source>the encoder refused the rate</source>
        <translation>кодировщик отклонил битрейт</translation>
    </message>
    <message>
        <source>the encoder refused the frame rate</source>
        <translation>кодировщик отклонил частоту кадров</translation>
    </message>
    <message>
        <source>the encoder refused the sound&apos;s channels</source>
        <translation>кодировщик отклонил каналы звука</translation>
    </message>
    <message>
        <source>the encoder refused the sound&apos;s sample rate</source>
        <translation>кодировщик отклонил частоту дискретизации звука</translation>
    </message>
    <message>
        <source>the input has nothing this kind can hold</source>
        <translation>во входном файле нет ничего, что может вместить этот формат</translation>
    </message>
    <message>
        <source>the kind cannot hold what the input holds</source>
        <translation>формат не может вместить содержимое входного файла</translation>
    </message>
    <message>
        <source>Conversion stopped.</source>
        <translation>Конвертация остановлена.</translation>
    </message>
    <message>
        <source>the output could not be finished</source>
        <translation>не удалось завершить выходной файл</translation>
    </message>
    <message>
        <source>The output folder is gone: %1</source>
        <translation>Папка вывода исчезла: %1</translation>
    </message>
    <message>
        <source>The output file was replaced while it was written: %1</source>
        <translation>Выходной файл был заменён во время записи: %1</translation>
    </message>
    <message>
        <source>The output file was removed while it was written: %1</source>
        <translation>Выходной файл был удалён во время записи: %1</translation>
    </message>
    <message>
        <source>The output file was moved while it was written, from %1.</source>
        <translation>Выходной файл был перемещён во время записи из %1.</translation>
    </message>
    <message>
        <source>The output is not a file: %1</source>
        <translation>Выходной путь не является файлом: %1</translation>
    </message>
    <message>
        <source>Can&apos;t read the size of output file %1: %2.</source>
        <translation>Не удаётся прочитать размер выходного файла %1: %2.</translation>
    </message>
    <message>
        <source>Can&apos;t create output file.</source>
        <translation>Не удаётся создать выходной файл.</translation>
    </message>
    <message>
        <source>The output could not be checked: the converter did not start again.</source>
        <translation>Не удалось проверить выходной файл: конвертер не запустился снова.</translation>
    </message>
    <message>
        <source>the output does not open</source>
        <translation>выходной файл не открывается</translation>
    </message>
    <message>
        <source>Output file: %1</source>
        <translation>Выходной файл: %1</translation>
    </message>
    <message>
        <source>The output is shorter than the input: %1 of %2 (%3%).</source>
        <translation>Выходной файл короче входного: %1 из %2 (%3%).</translation>
    </message>
    <message>
        <source>The converter could not be paused; the conversion goes on.</source>
        <translation>Не удалось приостановить конвертер; конвертация продолжается.</translation>
    </message>
    <message>
        <source>Conversion paused.</source>
        <translation>Конвертация приостановлена.</translation>
    </message>
    <message>
        <source>Conversion resumed.</source>
        <translation>Конвертация продолжена.</translation>
    </message>
    <message>
        <source>No free output name: every numbered name is taken.</source>
        <translation>Нет свободного имени выходного файла: все нумерованные имена заняты.</translation>
    </message>
    <message>
        <source>no output</source>
        <translation>нет результата</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>ошибка</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>остановлено</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>отклонено</translation>
    </message>
    <message>
        <source>not started</source>
        <translation>не начато</translation>
    </message>
    <message>
        <source>The parts do not meet exactly: the file is converted as one.</source>
        <translation>Части не стыкуются точно: файл конвертируется целиком.</translation>
    </message>
    <message>
        <source>Part %1 of %2: %3 to %4</source>
        <translation>Часть %1 из %2: с %3 до %4</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>Joining the parts</source>
        <translation>Соединение частей</translation>
    </message>
    <message>
        <source>The input video file not exists.</source>
        <translation>Входной видеофайл не существует.</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>не обычный файл</translation>
    </message>
    <message>
        <source>Can&apos;t start convert process.</source>
        <translation>Не удаётся запустить процесс конвертации.</translation>
    </message>
    <message numerus="yes">
        <source>[%n bytes of this file&apos;s messages were not kept]</source>
        <translation>
            <numerusform>[не сохранён %n байт сообщений об этом файле]</numerusform>
            <numerusform>[не сохранено %n байта сообщений об этом файле]</numerusform>
            <numerusform>[не сохранено %n байт сообщений об этом файле]</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot use the output name %1:
%2.</source>
        <translation>Нельзя использовать имя выходного файла %1:
%2.</translation>
    </message>
    <message>
        <source>Cannot use the output name %1: %2.</source>
        <translation>Нельзя использовать имя выходного файла %1: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 files converted.</source>
        <translation>
            <numerusform>Конвертирован %n файл из %1.</numerusform>
            <numerusform>Конвертировано %n файла из %1.</numerusform>
            <numerusform>Конвертировано %n файлов из %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 files converted; not converted: %2.</source>
        <translation>
            <numerusform>Конвертирован %n файл из %1; не конвертировано: %2.</numerusform>
            <numerusform>Конвертировано %n файла из %1; не конвертировано: %2.</numerusform>
            <numerusform>Конвертировано %n файлов из %1; не конвертировано: %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>The disk has no room for the parts: the file is converted as one.</source>
        <translation>На диске нет места для частей: файл конвертируется целиком.</translation>
    </message>
    <message>
        <source>Cannot make the output folder %1: a file or link of that name is in the way.</source>
        <translation>Не удаётся создать папку вывода %1: это имя уже занято файлом или ссылкой.</translation>
    </message>
    <message>
        <source>Cannot make the output folder %1: %2.</source>
        <translation>Не удаётся создать папку вывода %1: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n file of another kind</source>
        <translation>
            <numerusform>%n файл другого типа</numerusform>
            <numerusform>%n файла других типов</numerusform>
            <numerusform>%n файлов других типов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files of other kinds</source>
        <translation>
            <numerusform>%n файл другого типа</numerusform>
            <numerusform>%n файла других типов</numerusform>
            <numerusform>%n файлов других типов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unreadable folder</source>
        <translation>
            <numerusform>%n нечитаемая папка</numerusform>
            <numerusform>%n нечитаемые папки</numerusform>
            <numerusform>%n нечитаемых папок</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unreadable folders</source>
        <translation>
            <numerusform>%n нечитаемая папка</numerusform>
            <numerusform>%n нечитаемые папки</numerusform>
            <numerusform>%n нечитаемых папок</numerusform>
        </translation>
    </message>
    <message>
        <source>Not taken from %1: %2</source>
        <translation>Не принято из %1: %2</translation>
    </message>
    <message>
        <source>its output folder cannot be made</source>
        <translation>не удаётся создать его папку вывода</translation>
    </message>
    <message>
        <source>Not taken from %1: %2, %3</source>
        <translation>Не принято из %1: %2, %3</translation>
    </message>
    <message>
        <source>%1 TB</source>
        <translation>%1 ТБ</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 ГБ</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 МБ</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 КБ</translation>
    </message>
    <message>
        <source>Expected size when done: about %1 (an estimate)</source>
        <translation>Ожидаемый размер по окончании: около %1 (оценка)</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 и ещё %n</numerusform>
            <numerusform>%1 и ещё %n</numerusform>
            <numerusform>%1 и ещё %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n name that is not valid text</source>
        <translation>
            <numerusform>%n имя, не являющееся допустимым текстом</numerusform>
            <numerusform>%n имени, не являющихся допустимым текстом</numerusform>
            <numerusform>%n имён, не являющихся допустимым текстом</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n names that are not valid text</source>
        <translation>
            <numerusform>%n имя, не являющееся допустимым текстом</numerusform>
            <numerusform>%n имени, не являющихся допустимым текстом</numerusform>
            <numerusform>%n имён, не являющихся допустимым текстом</numerusform>
        </translation>
    </message>
    <message>
        <source>Not taken from %1: %2, %3, %4</source>
        <translation>Не принято из %1: %2, %3, %4</translation>
    </message>
    <message>
        <source>The record of an interrupted run is cut short or damaged: nothing of it is trusted.</source>
        <translation>Запись прерванного запуска обрезана или повреждена: ничему из неё нельзя доверять.</translation>
    </message>
    <message>
        <source>The record of an interrupted run was written by another version of the program: nothing of it is trusted.</source>
        <translation>Запись прерванного запуска сделана другой версией программы: ничему из неё нельзя доверять.</translation>
    </message>
    <message>
        <source>%1 files to %2 in %3: %4 converted</source>
        <translation>Файлов: %1, в %2, в %3: преобразовано %4</translation>
    </message>
    <message>
        <source>The input changed since it was converted: it starts over.</source>
        <translation>Входной файл изменился после преобразования: он начинается заново.</translation>
    </message>
    <message>
        <source>The converted file is gone: it is converted again.</source>
        <translation>Преобразованного файла больше нет: он преобразуется снова.</translation>
    </message>
    <message>
        <source>The converted file is not the size it was: it is converted again.</source>
        <translation>Преобразованный файл уже не того размера: он преобразуется снова.</translation>
    </message>
    <message>
        <source>Kept from the interrupted run: %1</source>
        <translation>Сохранено из прерванного запуска: %1</translation>
    </message>
    <message>
        <source>Cannot make the output folder %1: it would not be below the output folder.</source>
        <translation>Не удаётся создать папку вывода %1: она оказалась бы вне папки вывода.</translation>
    </message>
    <message>
        <source>The input changed since it was converted, and the file at its output&apos;s name is not the one written then: it is left as it is, and the input is converted into the next free name.</source>
        <translation>Входной файл изменился после конвертации, а файл с именем его результата — не тот, что был записан тогда: он оставлен как есть, а входной файл конвертируется под следующим свободным именем.</translation>
    </message>
    <message>
        <source>The file at the converted file&apos;s name is not the one written then: it is left as it is, and the input is converted again into the next free name.</source>
        <translation>Файл с именем конвертированного файла — не тот, что был записан тогда: он оставлен как есть, а входной файл конвертируется заново под следующим свободным именем.</translation>
    </message>
    <message>
        <source>The converted file does not open: it is converted again.</source>
        <translation>Преобразованный файл не открывается: он преобразуется снова.</translation>
    </message>
    <message>
        <source>The input changed since its parts were converted: it starts over.</source>
        <translation>Входной файл изменился после преобразования его частей: он начинается заново.</translation>
    </message>
    <message>
        <source>The parts of the interrupted run are gone or were changed: the file is converted from the start.</source>
        <translation>Частей прерванного запуска больше нет или они изменены: файл преобразуется с начала.</translation>
    </message>
    <message>
        <source>This part of the interrupted run is not whole: it is converted again.</source>
        <translation>Эта часть прерванного запуска неполная: она преобразуется снова.</translation>
    </message>
    <message>
        <source>Parts kept from the interrupted run: %1 of %2.</source>
        <translation>Частей сохранено из прерванного запуска: %1 из %2.</translation>
    </message>
    <message>
        <source>; %1 %2 of %3 parts</source>
        <translation>; %1 частей: %2 из %3</translation>
    </message>
    <message>
        <source>The parts kept from the interrupted run do not fit the file now: it is converted from the start.</source>
        <translation>Части, сохранённые из прерванного запуска, больше не подходят к файлу: он преобразуется с начала.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Qt&apos;s own options are taken too, before any file: -platform NAME[:OPTIONS], -platformpluginpath PATH, -platformtheme NAME, -plugin NAME, -style NAME, -stylesheet FILE, -reverse, -widgetcount, -qwindowgeometry GEOMETRY, -qwindowtitle TITLE, -qwindowicon ICON, -session NAME, and on X11 -display DISPLAY and -geometry GEOMETRY.
Everything after -- is a file, also what looks like an option.</source>
        <translation>Принимаются и собственные параметры Qt, перед любым файлом: -platform ИМЯ[:ПАРАМЕТРЫ], -platformpluginpath ПУТЬ, -platformtheme ИМЯ, -plugin ИМЯ, -style ИМЯ, -stylesheet ФАЙЛ, -reverse, -widgetcount, -qwindowgeometry ГЕОМЕТРИЯ, -qwindowtitle ЗАГОЛОВОК, -qwindowicon ЗНАЧОК, -session ИМЯ, а в X11 также -display ДИСПЛЕЙ и -geometry ГЕОМЕТРИЯ.
Всё после -- считается файлом, даже то, что похоже на параметр.</translation>
    </message>
    <message>
        <source>Converts Xvid AVI files to other kinds of video and sound, and videos to Xvid.</source>
        <translation>Конвертирует файлы Xvid AVI в другие форматы видео и звука, а видео — в Xvid.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>файл</translation>
    </message>
    <message>
        <source>The videos to convert, one after another, chosen as in the window.</source>
        <translation>Видео для конвертации, одно за другим, выбранные как в окне.</translation>
    </message>
    <message>
        <source>[file...] [-- file...]</source>
        <translation>[файл...] [-- файл...]</translation>
    </message>
</context>
</TS>
