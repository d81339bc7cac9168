<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Mostra a ajuda nas opções da linha de comando.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Mostra a ajuda com inclusão das opções específicas do Qt.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Mostra informações sobre a versão.</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[opções]</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Uso: %1</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opções:</translation>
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
        <translation>Um vídeo está sendo convertido</translation>
    </message>
</context>
<context>
    <name>TXvidForm</name>
    <message>
        <source>Xvid videos (*.avi)|*.avi|All Files|*.*</source>
        <translation>Vídeos Xvid (*.avi)|*.avi|Todos os arquivos|*.*</translation>
    </message>
    <message>
        <source>All support videos|*.avi;*.rm;*.mp4;*.wmv;*.mov|AVI videos (*.avi)|*.avi|WMV videos (*.wmv)|*.wmv|RM videos (*.rm)|*.rm|MP4 videos (*.mp4)|*.mp4|MOV videos (*.mov)|*.mov|All files (*.*)|*.*</source>
        <translation>Todos os vídeos suportados|*.avi;*.rm;*.mp4;*.wmv;*.mov|Vídeos AVI (*.avi)|*.avi|Vídeos WMV (*.wmv)|*.wmv|Vídeos RM (*.rm)|*.rm|Vídeos MP4 (*.mp4)|*.mp4|Vídeos MOV (*.mov)|*.mov|Todos os arquivos (*.*)|*.*</translation>
    </message>
    <message>
        <source>Please input one video file to convert.</source>
        <translation>Informe um arquivo de vídeo para converter.</translation>
    </message>
    <message>
        <source>The input video file not exists.</source>
        <translation>O arquivo de vídeo de entrada não existe.</translation>
    </message>
    <message>
        <source>Some needed files missed, you may be need resinatll this software.</source>
        <translation>Alguns arquivos necessários estão faltando; talvez seja preciso reinstalar o programa.</translation>
    </message>
    <message>
        <source>Can&apos;t start convert process.</source>
        <translation>Não é possível iniciar o processo de conversão.</translation>
    </message>
    <message>
        <source>Please Select a Output Video Folder</source>
        <translation>Selecione uma pasta de saída para o vídeo</translation>
    </message>
    <message>
        <source>&amp;Convert</source>
        <translation>&amp;Converter</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Output Formats</source>
        <translation>Formatos de saída</translation>
    </message>
    <message>
        <source>Xvid File</source>
        <translation>Arquivo Xvid</translation>
    </message>
    <message>
        <source>Choose the video file (%1)</source>
        <translation>Escolher o arquivo de vídeo (%1)</translation>
    </message>
    <message>
        <source>Choose the video file</source>
        <translation>Escolher o arquivo de vídeo</translation>
    </message>
    <message>
        <source>Files to convert</source>
        <translation>Arquivos a converter</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>Pasta de saída</translation>
    </message>
    <message>
        <source>Choose the output folder (%1)</source>
        <translation>Escolher a pasta de saída (%1)</translation>
    </message>
    <message>
        <source>Choose the output folder</source>
        <translation>Escolher a pasta de saída</translation>
    </message>
    <message>
        <source>Convert Log</source>
        <translation>Registro de conversão</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Direção</translation>
    </message>
    <message>
        <source>Xvid to Video</source>
        <translation>Xvid → vídeo</translation>
    </message>
    <message>
        <source>Video to Xvid</source>
        <translation>Vídeo → Xvid</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Parar</translation>
    </message>
    <message>
        <source>&amp;Open Folder</source>
        <translation>P&amp;asta</translation>
    </message>
    <message>
        <source>Show the converted file&apos;s folder</source>
        <translation>Mostrar a pasta do arquivo convertido</translation>
    </message>
    <message>
        <source>Not taken: %1 (%2)</source>
        <translation>Não aceito: %1 (%2)</translation>
    </message>
    <message>
        <source>Not taken: %1 (not a file)</source>
        <translation>Não aceito: %1 (não é um arquivo)</translation>
    </message>
    <message>
        <source>Not taken: %1 (no such file)</source>
        <translation>Não aceito: %1 (arquivo inexistente)</translation>
    </message>
    <message>
        <source>Short: %1% of the input</source>
        <translation>Incompleto: %1% da entrada</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Falhou</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Interrompido</translation>
    </message>
    <message>
        <source>No output</source>
        <translation>Nenhum arquivo</translation>
    </message>
    <message>
        <source>Conversion stopped</source>
        <translation>Conversão interrompida</translation>
    </message>
    <message>
        <source>%1 written</source>
        <translation>%1 gravado</translation>
    </message>
    <message>
        <source>Conversion failed</source>
        <translation>Falha na conversão</translation>
    </message>
    <message>
        <source>Conversion wrote no output</source>
        <translation>A conversão não gravou nenhum arquivo</translation>
    </message>
    <message>
        <source>Paused · %1</source>
        <translation>Pausa · %1</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Convertendo</translation>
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
        <translation>Ao terminar: não fazer nada</translation>
    </message>
    <message>
        <source>When done: quit Quarvel</source>
        <translation>Ao terminar: sair do Quarvel</translation>
    </message>
    <message>
        <source>When done: sleep</source>
        <translation>Ao terminar: suspender</translation>
    </message>
    <message>
        <source>When done: shut down</source>
        <translation>Ao terminar: desligar</translation>
    </message>
    <message>
        <source>When done</source>
        <translation>Ao terminar</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Retomar</translation>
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
        <translation>Cancelado: uma nova conversão começou.</translation>
    </message>
    <message>
        <source>The computer was asked to sleep.</source>
        <translation>Foi solicitada a suspensão do computador.</translation>
    </message>
    <message>
        <source>The computer was asked to shut down.</source>
        <translation>Foi solicitado o desligamento do computador.</translation>
    </message>
    <message>
        <source>Cannot open %1:
the desktop has no program to open it.</source>
        <translation>Não é possível abrir %1:
a área de trabalho não tem um programa para abri-lo.</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Erro desconhecido.</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Erro: %1</translation>
    </message>
    <message>
        <source>Video File</source>
        <translation>Arquivo de vídeo</translation>
    </message>
    <message>
        <source>Cancelled: nothing is done now that the conversion is over.</source>
        <translation>Cancelado: nada será feito agora que a conversão terminou.</translation>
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
            <numerusform>%n arquivo convertido de %1</numerusform>
            <numerusform>%n arquivos convertidos de %1</numerusform>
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
            <numerusform>   … mais %n</numerusform>
            <numerusform>   … mais %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Quitting in %n s. Press Cancel to stay.</source>
        <translation>
            <numerusform>Saindo em %n s. Clique em Parar para cancelar.</numerusform>
            <numerusform>Saindo em %n s. Clique em Parar para cancelar.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sleeping in %n s. Press Cancel to stay.</source>
        <translation>
            <numerusform>Suspensão em %n s. Clique em Parar para cancelar.</numerusform>
            <numerusform>Suspensão em %n s. Clique em Parar para cancelar.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Shutting down in %n s. Press Cancel to stay.</source>
        <translation>
            <numerusform>Desligando em %n s. Clique em Parar para cancelar.</numerusform>
            <numerusform>Desligando em %n s. Clique em Parar para cancelar.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cancel (%n)</source>
        <translation>
            <numerusform>Parar (%n)</numerusform>
            <numerusform>Parar (%n)</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot open the folder %1:
the desktop has no program to open it.</source>
        <translation>Não é possível abrir a pasta %1:
a área de trabalho não tem um programa para abri-la.</translation>
    </message>
    <message>
        <source>The work was interrupted:</source>
        <translation>O trabalho foi interrompido:</translation>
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
        <translation>Selecione um formato de saída.</translation>
    </message>
    <message>
        <source>Conversion failed</source>
        <translation>Falha na conversão</translation>
    </message>
    <message>
        <source>Conversion failed (how the converter ended could not be learnt)</source>
        <translation>Falha na conversão (não foi possível saber como o conversor terminou)</translation>
    </message>
    <message>
        <source>Conversion failed (killed by signal %1)</source>
        <translation>Falha na conversão (encerrado pelo sinal %1)</translation>
    </message>
    <message>
        <source>Conversion failed (exit code %1)</source>
        <translation>Falha na conversão (código de saída %1)</translation>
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
        <translation>A entrada não é um arquivo comum: um pipe, dispositivo ou socket não pode ser convertido.</translation>
    </message>
    <message>
        <source>The file name is not valid text: rename it.</source>
        <translation>O nome do arquivo não é um texto válido: renomeie-o.</translation>
    </message>
    <message>
        <source>The input is not a video or sound file that can be converted.</source>
        <translation>A entrada não é um arquivo de vídeo ou áudio que possa ser convertido.</translation>
    </message>
    <message>
        <source>The input has no sound to convert.</source>
        <translation>A entrada não tem áudio para converter.</translation>
    </message>
    <message>
        <source>The input has no video to convert.</source>
        <translation>A entrada não tem vídeo para converter.</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>o disco está cheio</translation>
    </message>
    <message>
        <source>the output is larger than the disk takes</source>
        <translation>a saída é maior do que o disco aceita</translation>
    </message>
    <message>
        <source>no permission to read the input or write the output</source>
        <translation>sem permissão para ler a entrada ou gravar a saída</translation>
    </message>
    <message>
        <source>the output folder is read-only</source>
        <translation>a pasta de saída é somente leitura</translation>
    </message>
    <message>
        <source>the input is damaged or not a video</source>
        <translation>a entrada está danificada ou não é um vídeo</translation>
    </message>
    <message>
        <source>the converter refused the options for this input</source>
        <translation>o conversor recusou as opções para esta entrada</translation>
    </message>
    <message>
        <source>the encoder refused the picture size</source>
        <translation>o codificador recusou o tamanho da imagem</translation>
    </message>
    <message>
        <source>the encoder refused the rate</source>
        <translation>o codificador recusou a taxa de bits</translation>
    </message>
    <message>
        <source>the encoder refused the frame rate</source>
        <translation>o codificador recusou a taxa de quadros</translation>
    </message>
    <message>
        <source>the encoder refused the sound&apos;s channels</source>
        <translation>o codificador recusou os canais do áudio</translation>
    </message>
    <message>
        <source>the encoder refused the sound&apos;s sample rate</source>
        <translation>o codificador recusou a taxa de amostragem do áudio</translation>
    </message>
    <message>
        <source>the input has nothing this kind can hold</source>
        <translation>a entrada não tem nada que este formato possa conter</translation>
    </message>
    <message>
        <source>the kind cannot hold what the input holds</source>
        <translation>o formato não pode conter o que a entrada contém</translation>
    </message>
    <message>
        <source>Conversion stopped.</source>
        <translation>Conversão interrompida.</translation>
    </message>
    <message>
        <source>the output could not be finished</source>
        <translation>não foi possível concluir a saída</translation>
    </message>
    <message>
        <source>The output folder is gone: %1</source>
        <translation>A pasta de saída não existe mais: %1</translation>
    </message>
    <message>
        <source>The output file was replaced while it was written: %1</source>
        <translation>O arquivo de saída foi substituído durante a gravação: %1</translation>
    </message>
    <message>
        <source>The output file was removed while it was written: %1</source>
        <translation>O arquivo de saída foi removido durante a gravação: %1</translation>
    </message>
    <message>
        <source>The output file was moved while it was written, from %1.</source>
        <translation>O arquivo de saída foi movido durante a gravação, de %1.</translation>
    </message>
    <message>
        <source>The output is not a file: %1</source>
        <translation>A saída não é um arquivo: %1</translation>
    </message>
    <message>
        <source>Can&apos;t read the size of output file %1: %2.</source>
        <translation>Não é possível ler o tamanho do arquivo de saída %1: %2.</translation>
    </message>
    <message>
        <source>Can&apos;t create output file.</source>
        <translation>Não é possível criar o arquivo de saída.</translation>
    </message>
    <message>
        <source>The output could not be checked: the converter did not start again.</source>
        <translation>Não foi possível verificar a saída: o conversor não iniciou novamente.</translation>
    </message>
    <message>
        <source>the output does not open</source>
        <translation>a saída não abre</translation>
    </message>
    <message>
        <source>Output file: %1</source>
        <translation>Arquivo de saída: %1</translation>
    </message>
    <message>
        <source>The output is shorter than the input: %1 of %2 (%3%).</source>
        <translation>A saída é mais curta que a entrada: %1 de %2 (%3%).</translation>
    </message>
    <message>
        <source>The converter could not be paused; the conversion goes on.</source>
        <translation>Não foi possível pausar o conversor; a conversão continua.</translation>
    </message>
    <message>
        <source>Conversion paused.</source>
        <translation>Conversão pausada.</translation>
    </message>
    <message>
        <source>Conversion resumed.</source>
        <translation>Conversão retomada.</translation>
    </message>
    <message>
        <source>No free output name: every numbered name is taken.</source>
        <translation>Nenhum nome de saída livre: todos os nomes numerados estão em uso.</translation>
    </message>
    <message>
        <source>no output</source>
        <translation>nenhum arquivo</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>falhou</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>interrompido</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>recusado</translation>
    </message>
    <message>
        <source>not started</source>
        <translation>não iniciado</translation>
    </message>
    <message>
        <source>The parts do not meet exactly: the file is converted as one.</source>
        <translation>As partes não se encaixam exatamente: o arquivo é convertido inteiro.</translation>
    </message>
    <message>
        <source>Part %1 of %2: %3 to %4</source>
        <translation>Parte %1 de %2: de %3 a %4</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Áudio</translation>
    </message>
    <message>
        <source>Joining the parts</source>
        <translation>Juntando as partes</translation>
    </message>
    <message>
        <source>The input video file not exists.</source>
        <translation>O arquivo de vídeo de entrada não existe.</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>Can&apos;t start convert process.</source>
        <translation>Não é possível iniciar o processo de conversão.</translation>
    </message>
    <message numerus="yes">
        <source>[%n bytes of this file&apos;s messages were not kept]</source>
        <translation>
            <numerusform>[%n byte das mensagens deste arquivo não foi mantido]</numerusform>
            <numerusform>[%n bytes das mensagens deste arquivo não foram mantidos]</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot use the output name %1:
%2.</source>
        <translation>Não é possível usar o nome de saída %1:
%2.</translation>
    </message>
    <message>
        <source>Cannot use the output name %1: %2.</source>
        <translation>Não é possível usar o nome de saída %1: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 files converted.</source>
        <translation>
            <numerusform>%n arquivo convertido de %1.</numerusform>
            <numerusform>%n arquivos convertidos de %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 files converted; not converted: %2.</source>
        <translation>
            <numerusform>%n arquivo convertido de %1; sem conversão: %2.</numerusform>
            <numerusform>%n arquivos convertidos de %1; sem conversão: %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>The disk has no room for the parts: the file is converted as one.</source>
        <translation>Não há espaço no disco para as partes: o arquivo é convertido inteiro.</translation>
    </message>
    <message>
        <source>Cannot make the output folder %1: a file or link of that name is in the way.</source>
        <translation>Não é possível criar a pasta de saída %1: já existe um arquivo ou link com esse nome.</translation>
    </message>
    <message>
        <source>Cannot make the output folder %1: %2.</source>
        <translation>Não é possível criar a pasta de saída %1: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n file of another kind</source>
        <translation>
            <numerusform>%n arquivo de outro tipo</numerusform>
            <numerusform>%n arquivos de outros tipos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files of other kinds</source>
        <translation>
            <numerusform>%n arquivo de outro tipo</numerusform>
            <numerusform>%n arquivos de outros tipos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unreadable folder</source>
        <translation>
            <numerusform>%n pasta ilegível</numerusform>
            <numerusform>%n pastas ilegíveis</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unreadable folders</source>
        <translation>
            <numerusform>%n pasta ilegível</numerusform>
            <numerusform>%n pastas ilegíveis</numerusform>
        </translation>
    </message>
    <message>
        <source>Not taken from %1: %2</source>
        <translation>Não aceito de %1: %2</translation>
    </message>
    <message>
        <source>its output folder cannot be made</source>
        <translation>não é possível criar sua pasta de saída</translation>
    </message>
    <message>
        <source>Not taken from %1: %2, %3</source>
        <translation>Não aceito de %1: %2, %3</translation>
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
        <translation>Tamanho previsto ao final: cerca de %1 (estimativa)</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 e mais %n</numerusform>
            <numerusform>%1 e mais %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n name that is not valid text</source>
        <translation>
            <numerusform>%n nome que não é texto válido</numerusform>
            <numerusform>%n nomes que não são texto válido</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n names that are not valid text</source>
        <translation>
            <numerusform>%n nome que não é texto válido</numerusform>
            <numerusform>%n nomes que não são texto válido</numerusform>
        </translation>
    </message>
    <message>
        <source>Not taken from %1: %2, %3, %4</source>
        <translation>Não aceito de %1: %2, %3, %4</translation>
    </message>
    <message>
        <source>The record of an interrupted run is cut short or damaged: nothing of it is trusted.</source>
        <translation>O registro de uma execução interrompida está cortado ou danificado: nada dele é aproveitado.</translation>
    </message>
    <message>
        <source>The record of an interrupted run was written by another version of the program: nothing of it is trusted.</source>
        <translation>O registro de uma execução interrompida foi escrito por outra versão do programa: nada dele é aproveitado.</translation>
    </message>
    <message>
        <source>%1 files to %2 in %3: %4 converted</source>
        <translation>%1 arquivos para %2 em %3: %4 convertidos</translation>
    </message>
    <message>
        <source>The input changed since it was converted: it starts over.</source>
        <translation>A entrada mudou desde que foi convertida: recomeça do início.</translation>
    </message>
    <message>
        <source>The converted file is gone: it is converted again.</source>
        <translation>O arquivo convertido não está mais lá: é convertido de novo.</translation>
    </message>
    <message>
        <source>The converted file is not the size it was: it is converted again.</source>
        <translation>O arquivo convertido não tem mais o tamanho que tinha: é convertido de novo.</translation>
    </message>
    <message>
        <source>Kept from the interrupted run: %1</source>
        <translation>Mantido da execução interrompida: %1</translation>
    </message>
    <message>
        <source>Cannot make the output folder %1: it would not be below the output folder.</source>
        <translation>Não é possível criar a pasta de saída %1: ela não ficaria dentro da pasta de saída.</translation>
    </message>
    <message>
        <source>The input changed since it was converted, and the file at its output&apos;s name is not the one written then: it is left as it is, and the input is converted into the next free name.</source>
        <translation>A entrada mudou desde que foi convertida, e o arquivo com o nome da sua saída não é o que foi gravado então: ele fica como está, e a entrada é convertida com o próximo nome livre.</translation>
    </message>
    <message>
        <source>The file at the converted file&apos;s name is not the one written then: it is left as it is, and the input is converted again into the next free name.</source>
        <translation>O arquivo com o nome do arquivo convertido não é o que foi gravado então: ele fica como está, e a entrada é convertida de novo com o próximo nome livre.</translation>
    </message>
    <message>
        <source>The converted file does not open: it is converted again.</source>
        <translation>O arquivo convertido não abre: é convertido de novo.</translation>
    </message>
    <message>
        <source>The input changed since its parts were converted: it starts over.</source>
        <translation>A entrada mudou desde que suas partes foram convertidas: recomeça do início.</translation>
    </message>
    <message>
        <source>The parts of the interrupted run are gone or were changed: the file is converted from the start.</source>
        <translation>As partes da execução interrompida não estão mais lá ou foram alteradas: o arquivo é convertido desde o início.</translation>
    </message>
    <message>
        <source>This part of the interrupted run is not whole: it is converted again.</source>
        <translation>Esta parte da execução interrompida não está inteira: é convertida de novo.</translation>
    </message>
    <message>
        <source>Parts kept from the interrupted run: %1 of %2.</source>
        <translation>Partes mantidas da execução interrompida: %1 de %2.</translation>
    </message>
    <message>
        <source>; %1 %2 of %3 parts</source>
        <translation>; %1 %2 de %3 partes</translation>
    </message>
    <message>
        <source>The parts kept from the interrupted run do not fit the file now: it is converted from the start.</source>
        <translation>As partes mantidas da execução interrompida não correspondem mais ao arquivo: ele é convertido desde o início.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Qt&apos;s own options are taken too, before any file: -platform NAME[:OPTIONS], -platformpluginpath PATH, -platformtheme NAME, -plugin NAME, -style NAME, -stylesheet FILE, -reverse, -widgetcount, -qwindowgeometry GEOMETRY, -qwindowtitle TITLE, -qwindowicon ICON, -session NAME, and on X11 -display DISPLAY and -geometry GEOMETRY.
Everything after -- is a file, also what looks like an option.</source>
        <translation>As opções do próprio Qt também são aceitas, antes de qualquer arquivo: -platform NOME[:OPÇÕES], -platformpluginpath CAMINHO, -platformtheme NOME, -plugin NOME, -style NOME, -stylesheet ARQUIVO, -reverse, -widgetcount, -qwindowgeometry GEOMETRIA, -qwindowtitle TÍTULO, -qwindowicon ÍCONE, -session NOME e, no X11, -display TELA e -geometry GEOMETRIA.
Tudo depois de -- é um arquivo, mesmo o que parece uma opção.</translation>
    </message>
    <message>
        <source>Converts Xvid AVI files to other kinds of video and sound, and videos to Xvid.</source>
        <translation>Converte arquivos AVI Xvid para outros formatos de vídeo e áudio, e vídeos para Xvid.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>arquivo</translation>
    </message>
    <message>
        <source>The videos to convert, one after another, chosen as in the window.</source>
        <translation>Os vídeos a converter, um após o outro, escolhidos como na janela.</translation>
    </message>
    <message>
        <source>[file...] [-- file...]</source>
        <translation>[arquivo...] [-- arquivo...]</translation>
    </message>
</context>
</TS>
