<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Muestra la ayuda de las opciones de la línea de comandos.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Muestra la ayuda, incluidas las opciones propias de Qt.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Muestra la información de versión.</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[opciones]</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Uso: %1</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argumentos:</translation>
    </message>
</context>
<context>
    <name>TQtDesktop</name>
    <message>
        <source>A video is being converted</source>
        <translation>Se está convirtiendo un vídeo</translation>
    </message>
</context>
<context>
    <name>TXvidForm</name>
    <message>
        <source>Xvid videos (*.avi)|*.avi|All Files|*.*</source>
        <translation>Vídeos Xvid (*.avi)|*.avi|Todos los archivos|*.*</translation>
    </message>
    <message>
        <source>All support videos|*.avi;*.rm;*.mp4;*.wmv;*.mov|AVI videos (*.avi)|*.avi|WMV videos (*.wmv)|*.wmv|RM videos (*.rm)|*.rm|MP4 videos (*.mp4)|*.mp4|MOV videos (*.mov)|*.mov|All files (*.*)|*.*</source>
        <translation>Todos los vídeos admitidos|*.avi;*.rm;*.mp4;*.wmv;*.mov|Vídeos AVI (*.avi)|*.avi|Vídeos WMV (*.wmv)|*.wmv|Vídeos RM (*.rm)|*.rm|Vídeos MP4 (*.mp4)|*.mp4|Vídeos MOV (*.mov)|*.mov|Todos los archivos (*.*)|*.*</translation>
    </message>
    <message>
        <source>Please input one video file to convert.</source>
        <translation>Indique un archivo de vídeo para convertir.</translation>
    </message>
    <message>
        <source>The input video file not exists.</source>
        <translation>El archivo de vídeo de entrada no existe.</translation>
    </message>
    <message>
        <source>Some needed files missed, you may be need resinatll this software.</source>
        <translation>Faltan algunos archivos necesarios; quizá deba reinstalar este programa.</translation>
    </message>
    <message>
        <source>Can&apos;t start convert process.</source>
        <translation>No se puede iniciar el proceso de conversión.</translation>
    </message>
    <message>
        <source>Please Select a Output Video Folder</source>
        <translation>Seleccione una carpeta de salida para el vídeo</translation>
    </message>
    <message>
        <source>&amp;Convert</source>
        <translation>&amp;Convertir</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Output Formats</source>
        <translation>Formatos de salida</translation>
    </message>
    <message>
        <source>Xvid File</source>
        <translation>Archivo Xvid</translation>
    </message>
    <message>
        <source>Choose the video file (%1)</source>
        <translation>Elegir el archivo de vídeo (%1)</translation>
    </message>
    <message>
        <source>Choose the video file</source>
        <translation>Elegir el archivo de vídeo</translation>
    </message>
    <message>
        <source>Files to convert</source>
        <translation>Archivos para convertir</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>Carpeta de salida</translation>
    </message>
    <message>
        <source>Choose the output folder (%1)</source>
        <translation>Elegir la carpeta de salida (%1)</translation>
    </message>
    <message>
        <source>Choose the output folder</source>
        <translation>Elegir la carpeta de salida</translation>
    </message>
    <message>
        <source>Convert Log</source>
        <translation>Registro de conversión</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Xvid to Video</source>
        <translation>Xvid a vídeo</translation>
    </message>
    <message>
        <source>Video to Xvid</source>
        <translation>Vídeo a Xvid</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Detener</translation>
    </message>
    <message>
        <source>&amp;Open Folder</source>
        <translation>C&amp;arpeta</translation>
    </message>
    <message>
        <source>Show the converted file&apos;s folder</source>
        <translation>Mostrar la carpeta del archivo convertido</translation>
    </message>
    <message>
        <source>Not taken: %1 (%2)</source>
        <translation>No aceptado: %1 (%2)</translation>
    </message>
    <message>
        <source>Not taken: %1 (not a file)</source>
        <translation>No aceptado: %1 (no es un archivo)</translation>
    </message>
    <message>
        <source>Not taken: %1 (no such file)</source>
        <translation>No aceptado: %1 (el archivo no existe)</translation>
    </message>
    <message>
        <source>Short: %1% of the input</source>
        <translation>Incompleto: %1% de la entrada</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Detenido</translation>
    </message>
    <message>
        <source>No output</source>
        <translation>Sin salida</translation>
    </message>
    <message>
        <source>Conversion stopped</source>
        <translation>Conversión detenida</translation>
    </message>
    <message>
        <source>%1 written</source>
        <translation>%1 escrito</translation>
    </message>
    <message>
        <source>Conversion failed</source>
        <translation>Error en la conversión</translation>
    </message>
    <message>
        <source>Conversion wrote no output</source>
        <translation>La conversión no escribió ninguna salida</translation>
    </message>
    <message>
        <source>Paused · %1</source>
        <translation>Pausa · %1</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Convirtiendo</translation>
    </message>
    <message>
        <source>%1–%2 of %3</source>
        <translation>%1–%2 de %3</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>When done: do nothing</source>
        <translation>Al terminar: no hacer nada</translation>
    </message>
    <message>
        <source>When done: quit Quarvel</source>
        <translation>Al terminar: salir de Quarvel</translation>
    </message>
    <message>
        <source>When done: sleep</source>
        <translation>Al terminar: suspender</translation>
    </message>
    <message>
        <source>When done: shut down</source>
        <translation>Al terminar: apagar</translation>
    </message>
    <message>
        <source>When done</source>
        <translation>Al terminar</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Cancelled: a new conversion has started.</source>
        <translation>Cancelado: ha comenzado una nueva conversión.</translation>
    </message>
    <message>
        <source>The computer was asked to sleep.</source>
        <translation>Se ha pedido al equipo que se suspenda.</translation>
    </message>
    <message>
        <source>The computer was asked to shut down.</source>
        <translation>Se ha pedido al equipo que se apague.</translation>
    </message>
    <message>
        <source>Cannot open %1:
the desktop has no program to open it.</source>
        <translation>No se puede abrir %1:
el escritorio no tiene ningún programa para abrirlo.</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Error desconocido.</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>Video File</source>
        <translation>Archivo de vídeo</translation>
    </message>
    <message>
        <source>Cancelled: nothing is done now that the conversion is over.</source>
        <translation>Cancelado: no se hará nada ahora que la conversión ha terminado.</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 converted</source>
        <translation>
            <numerusform>%n de %1 convertido</numerusform>
            <numerusform>%n de %1 convertidos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 files converted</source>
        <translation>
            <numerusform>Se convirtió %n archivo de %1</numerusform>
            <numerusform>Se convirtieron %n archivos de %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>   … %n before</source>
        <translation>
            <numerusform>   … %n antes</numerusform>
            <numerusform>   … %n antes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>   … %n more</source>
        <translation>
            <numerusform>   … %n más</numerusform>
            <numerusform>   … %n más</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Quitting in %n s. Press Cancel to stay.</source>
        <translation>
            <numerusform>Saliendo en %n s. Pulse Anular para cancelar.</numerusform>
            <numerusform>Saliendo en %n s. Pulse Anular para cancelar.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sleeping in %n s. Press Cancel to stay.</source>
        <translation>
            <numerusform>Suspensión en %n s. Pulse Anular para cancelar.</numerusform>
            <numerusform>Suspensión en %n s. Pulse Anular para cancelar.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Shutting down in %n s. Press Cancel to stay.</source>
        <translation>
            <numerusform>Apagado en %n s. Pulse Anular para cancelar.</numerusform>
            <numerusform>Apagado en %n s. Pulse Anular para cancelar.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cancel (%n)</source>
        <translation>
            <numerusform>Anular (%n)</numerusform>
            <numerusform>Anular (%n)</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot open the folder %1:
the desktop has no program to open it.</source>
        <translation>No se puede abrir la carpeta %1:
el escritorio no tiene ningún programa para abrirla.</translation>
    </message>
    <message>
        <source>The work was interrupted:</source>
        <translation>El trabajo se interrumpió:</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Continuar</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Descartar</translation>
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
        <translation>Seleccione un formato de salida.</translation>
    </message>
    <message>
        <source>Conversion failed</source>
        <translation>Error en la conversión</translation>
    </message>
    <message>
        <source>Conversion failed (how the converter ended could not be learnt)</source>
        <translation>Error en la conversión (no se pudo saber cómo terminó el conversor)</translation>
    </message>
    <message>
        <source>Conversion failed (killed by signal %1)</source>
        <translation>Error en la conversión (terminado por la señal %1)</translation>
    </message>
    <message>
        <source>Conversion failed (exit code %1)</source>
        <translation>Error en la conversión (código de salida %1)</translation>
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
        <translation>[%1 de %2] %3</translation>
    </message>
    <message>
        <source>%1 of %2 · %3</source>
        <translation>%1/%2 · %3</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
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
        <translation>La entrada no es un archivo normal: no se puede convertir una tubería, un dispositivo ni un socket.</translation>
    </message>
    <message>
        <source>The file name is not valid text: rename it.</source>
        <translation>El nombre del archivo no es un texto válido: cámbielo.</translation>
    </message>
    <message>
        <source>The input is not a video or sound file that can be converted.</source>
        <translation>La entrada no es un archivo de vídeo o audio que se pueda convertir.</translation>
    </message>
    <message>
        <source>The input has no sound to convert.</source>
        <translation>La entrada no tiene audio para convertir.</translation>
    </message>
    <message>
        <source>The input has no video to convert.</source>
        <translation>La entrada no tiene vídeo para convertir.</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>the output is larger than the disk takes</source>
        <translation>la salida es mayor de lo que admite el disco</translation>
    </message>
    <message>
        <source>no permission to read the input or write the output</source>
        <translation>no hay permiso para leer la entrada o escribir la salida</translation>
    </message>
    <message>
        <source>the output folder is read-only</source>
        <translation>la carpeta de salida es de solo lectura</translation>
    </message>
    <message>
        <source>the input is damaged or not a video</source>
        <translation>la entrada está dañada o no es un vídeo</translation>
    </message>
    <message>
        <source>the converter refused the options for this input</source>
        <translation>el conversor rechazó las opciones para esta entrada</translation>
    </message>
    <message>
        <source>the encoder refused the picture size</source>
        <translation>el codificador rechazó el tamaño de la imagen</translation>
    </message>
    <message>
        <source>the encoder refused the rate</source>
        <translation>el codificador rechazó la tasa de bits</translation>
    </message>
    <message>
        <source>the encoder refused the frame rate</source>
        <translation>el codificador rechazó la velocidad de fotogramas</translation>
    </message>
    <message>
        <source>the encoder refused the sound&apos;s channels</source>
        <translation>el codificador rechazó los canales del audio</translation>
    </message>
    <message>
        <source>the encoder refused the sound&apos;s sample rate</source>
        <translation>el codificador rechazó la frecuencia de muestreo del audio</translation>
    </message>
    <message>
        <source>the input has nothing this kind can hold</source>
        <translation>la entrada no tiene nada que este formato pueda contener</translation>
    </message>
    <message>
        <source>the kind cannot hold what the input holds</source>
        <translation>el formato no puede contener lo que tiene la entrada</translation>
    </message>
    <message>
        <source>Conversion stopped.</source>
        <translation>Conversión detenida.</translation>
    </message>
    <message>
        <source>the output could not be finished</source>
        <translation>no se pudo terminar la salida</translation>
    </message>
    <message>
        <source>The output folder is gone: %1</source>
        <translation>La carpeta de salida ya no existe: %1</translation>
    </message>
    <message>
        <source>The output file was replaced while it was written: %1</source>
        <translation>El archivo de salida se reemplazó mientras se escribía: %1</translation>
    </message>
    <message>
        <source>The output file was removed while it was written: %1</source>
        <translation>El archivo de salida se eliminó mientras se escribía: %1</translation>
    </message>
    <message>
        <source>The output file was moved while it was written, from %1.</source>
        <translation>El archivo de salida se movió mientras se escribía, desde %1.</translation>
    </message>
    <message>
        <source>The output is not a file: %1</source>
        <translation>La salida no es un archivo: %1</translation>
    </message>
    <message>
        <source>Can&apos;t read the size of output file %1: %2.</source>
        <translation>No se puede leer el tamaño del archivo de salida %1: %2.</translation>
    </message>
    <message>
        <source>Can&apos;t create output file.</source>
        <translation>No se puede crear el archivo de salida.</translation>
    </message>
    <message>
        <source>The output could not be checked: the converter did not start again.</source>
        <translation>No se pudo comprobar la salida: el conversor no volvió a iniciarse.</translation>
    </message>
    <message>
        <source>the output does not open</source>
        <translation>la salida no se abre</translation>
    </message>
    <message>
        <source>Output file: %1</source>
        <translation>Archivo de salida: %1</translation>
    </message>
    <message>
        <source>The output is shorter than the input: %1 of %2 (%3%).</source>
        <translation>La salida es más corta que la entrada: %1 de %2 (%3%).</translation>
    </message>
    <message>
        <source>The converter could not be paused; the conversion goes on.</source>
        <translation>No se pudo pausar el conversor; la conversión continúa.</translation>
    </message>
    <message>
        <source>Conversion paused.</source>
        <translation>Conversión en pausa.</translation>
    </message>
    <message>
        <source>Conversion resumed.</source>
        <translation>Conversión reanudada.</translation>
    </message>
    <message>
        <source>No free output name: every numbered name is taken.</source>
        <translation>No hay ningún nombre de salida libre: todos los nombres numerados están ocupados.</translation>
    </message>
    <message>
        <source>no output</source>
        <translation>sin salida</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>error</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>detenido</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>rechazado</translation>
    </message>
    <message>
        <source>not started</source>
        <translation>sin iniciar</translation>
    </message>
    <message>
        <source>The parts do not meet exactly: the file is converted as one.</source>
        <translation>Las partes no encajan exactamente: el archivo se convierte entero.</translation>
    </message>
    <message>
        <source>Part %1 of %2: %3 to %4</source>
        <translation>Parte %1 de %2: de %3 a %4</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Joining the parts</source>
        <translation>Uniendo las partes</translation>
    </message>
    <message>
        <source>The input video file not exists.</source>
        <translation>El archivo de vídeo de entrada no existe.</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>Can&apos;t start convert process.</source>
        <translation>No se puede iniciar el proceso de conversión.</translation>
    </message>
    <message numerus="yes">
        <source>[%n bytes of this file&apos;s messages were not kept]</source>
        <translation>
            <numerusform>[no se conservó %n byte de los mensajes de este archivo]</numerusform>
            <numerusform>[no se conservaron %n bytes de los mensajes de este archivo]</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot use the output name %1:
%2.</source>
        <translation>No se puede usar el nombre de salida %1:
%2.</translation>
    </message>
    <message>
        <source>Cannot use the output name %1: %2.</source>
        <translation>No se puede usar el nombre de salida %1: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 files converted.</source>
        <translation>
            <numerusform>Se convirtió %n archivo de %1.</numerusform>
            <numerusform>Se convirtieron %n archivos de %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 files converted; not converted: %2.</source>
        <translation>
            <numerusform>Se convirtió %n archivo de %1; sin convertir: %2.</numerusform>
            <numerusform>Se convirtieron %n archivos de %1; sin convertir: %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>The disk has no room for the parts: the file is converted as one.</source>
        <translation>No hay espacio en el disco para las partes: el archivo se convierte entero.</translation>
    </message>
    <message>
        <source>Cannot make the output folder %1: a file or link of that name is in the way.</source>
        <translation>No se puede crear la carpeta de salida %1: ya hay un archivo o un enlace con ese nombre.</translation>
    </message>
    <message>
        <source>Cannot make the output folder %1: %2.</source>
        <translation>No se puede crear la carpeta de salida %1: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n file of another kind</source>
        <translation>
            <numerusform>%n archivo de otro tipo</numerusform>
            <numerusform>%n archivos de otros tipos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files of other kinds</source>
        <translation>
            <numerusform>%n archivo de otro tipo</numerusform>
            <numerusform>%n archivos de otros tipos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unreadable folder</source>
        <translation>
            <numerusform>%n carpeta ilegible</numerusform>
            <numerusform>%n carpetas ilegibles</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unreadable folders</source>
        <translation>
            <numerusform>%n carpeta ilegible</numerusform>
            <numerusform>%n carpetas ilegibles</numerusform>
        </translation>
    </message>
    <message>
        <source>Not taken from %1: %2</source>
        <translation>No aceptado de %1: %2</translation>
    </message>
    <message>
        <source>its output folder cannot be made</source>
        <translation>no se puede crear su carpeta de salida</translation>
    </message>
    <message>
        <source>Not taken from %1: %2, %3</source>
        <translation>No aceptado de %1: %2, %3</translation>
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
        <translation>Tamaño previsto al terminar: unos %1 (estimación)</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 y %n más</numerusform>
            <numerusform>%1 y %n más</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n name that is not valid text</source>
        <translation>
            <numerusform>%n nombre que no es texto válido</numerusform>
            <numerusform>%n nombres que no son texto válido</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n names that are not valid text</source>
        <translation>
            <numerusform>%n nombre que no es texto válido</numerusform>
            <numerusform>%n nombres que no son texto válido</numerusform>
        </translation>
    </message>
    <message>
        <source>Not taken from %1: %2, %3, %4</source>
        <translation>No aceptado de %1: %2, %3, %4</translation>
    </message>
    <message>
        <source>The record of an interrupted run is cut short or damaged: nothing of it is trusted.</source>
        <translation>El registro de una ejecución interrumpida está cortado o dañado: no se confía en nada de él.</translation>
    </message>
    <message>
        <source>The record of an interrupted run was written by another version of the program: nothing of it is trusted.</source>
        <translation>El registro de una ejecución interrumpida lo escribió otra versión del programa: no se confía en nada de él.</translation>
    </message>
    <message>
        <source>%1 files to %2 in %3: %4 converted</source>
        <translation>%1 archivos a %2 en %3: %4 convertidos</translation>
    </message>
    <message>
        <source>The input changed since it was converted: it starts over.</source>
        <translation>La entrada cambió desde que se convirtió: empieza de nuevo.</translation>
    </message>
    <message>
        <source>The converted file is gone: it is converted again.</source>
        <translation>El archivo convertido ya no está: se convierte otra vez.</translation>
    </message>
    <message>
        <source>The converted file is not the size it was: it is converted again.</source>
        <translation>El archivo convertido no tiene el tamaño que tenía: se convierte otra vez.</translation>
    </message>
    <message>
        <source>Kept from the interrupted run: %1</source>
        <translation>Conservado de la ejecución interrumpida: %1</translation>
    </message>
    <message>
        <source>Cannot make the output folder %1: it would not be below the output folder.</source>
        <translation>No se puede crear la carpeta de salida %1: no quedaría dentro de la carpeta de salida.</translation>
    </message>
    <message>
        <source>The input changed since it was converted, and the file at its output&apos;s name is not the one written then: it is left as it is, and the input is converted into the next free name.</source>
        <translation>La entrada cambió desde que se convirtió, y el archivo con el nombre de su salida no es el que se escribió entonces: se deja como está, y la entrada se convierte con el siguiente nombre libre.</translation>
    </message>
    <message>
        <source>The file at the converted file&apos;s name is not the one written then: it is left as it is, and the input is converted again into the next free name.</source>
        <translation>El archivo con el nombre del archivo convertido no es el que se escribió entonces: se deja como está, y la entrada se convierte de nuevo con el siguiente nombre libre.</translation>
    </message>
    <message>
        <source>The converted file does not open: it is converted again.</source>
        <translation>El archivo convertido no se abre: se convierte otra vez.</translation>
    </message>
    <message>
        <source>The input changed since its parts were converted: it starts over.</source>
        <translation>La entrada cambió desde que se convirtieron sus partes: empieza de nuevo.</translation>
    </message>
    <message>
        <source>The parts of the interrupted run are gone or were changed: the file is converted from the start.</source>
        <translation>Las partes de la ejecución interrumpida ya no están o cambiaron: el archivo se convierte desde el principio.</translation>
    </message>
    <message>
        <source>This part of the interrupted run is not whole: it is converted again.</source>
        <translation>Esta parte de la ejecución interrumpida no está completa: se convierte otra vez.</translation>
    </message>
    <message>
        <source>Parts kept from the interrupted run: %1 of %2.</source>
        <translation>Partes conservadas de la ejecución interrumpida: %1 de %2.</translation>
    </message>
    <message>
        <source>; %1 %2 of %3 parts</source>
        <translation>; %1 %2 de %3 partes</translation>
    </message>
    <message>
        <source>The parts kept from the interrupted run do not fit the file now: it is converted from the start.</source>
        <translation>Las partes conservadas de la ejecución interrumpida ya no encajan con el archivo: se convierte desde el principio.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Qt&apos;s own options are taken too, before any file: -platform NAME[:OPTIONS], -platformpluginpath PATH, -platformtheme NAME, -plugin NAME, -style NAME, -stylesheet FILE, -reverse, -widgetcount, -qwindowgeometry GEOMETRY, -qwindowtitle TITLE, -qwindowicon ICON, -session NAME, and on X11 -display DISPLAY and -geometry GEOMETRY.
Everything after -- is a file, also what looks like an option.</source>
        <translation>También se aceptan las opciones propias de Qt, antes de cualquier archivo: -platform NOMBRE[:OPCIONES], -platformpluginpath RUTA, -platformtheme NOMBRE, -plugin NOMBRE, -style NOMBRE, -stylesheet ARCHIVO, -reverse, -widgetcount, -qwindowgeometry GEOMETRÍA, -qwindowtitle TÍTULO, -qwindowicon ICONO, -session NOMBRE y, en X11, -display PANTALLA y -geometry GEOMETRÍA.
Todo lo que va después de -- es un archivo, aunque parezca una opción.</translation>
    </message>
    <message>
        <source>Converts Xvid AVI files to other kinds of video and sound, and videos to Xvid.</source>
        <translation>Convierte archivos AVI Xvid a otros formatos de vídeo y audio, y vídeos a Xvid.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>archivo</translation>
    </message>
    <message>
        <source>The videos to convert, one after another, chosen as in the window.</source>
        <translation>Los vídeos que se convierten, uno tras otro, elegidos como en la ventana.</translation>
    </message>
    <message>
        <source>[file...] [-- file...]</source>
        <translation>[archivo...] [-- archivo...]</translation>
    </message>
</context>
</TS>
