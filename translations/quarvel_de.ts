<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>TQtDesktop</name>
    <message>
        <source>A video is being converted</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TXvidForm</name>
    <message>
        <source>Xvid videos (*.avi)|*.avi|All Files|*.*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All support videos|*.avi;*.rm;*.mp4;*.wmv;*.mov|AVI videos (*.avi)|*.avi|WMV videos (*.wmv)|*.wmv|RM videos (*.rm)|*.rm|MP4 videos (*.mp4)|*.mp4|MOV videos (*.mov)|*.mov|All files (*.*)|*.*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input one video file to convert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The input video file not exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some needed files missed, you may be need resinatll this software.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t start convert process.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Select a Output Video Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Convert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output Formats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xvid File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the video file (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the video file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files to convert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the output folder (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the output folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xvid to Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video to Xvid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the converted file&apos;s folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not taken: %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not taken: %1 (a folder)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not taken: %1 (not a file)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not taken: %1 (no such file)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Short: %1% of the input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 converted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conversion stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 files converted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conversion failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conversion wrote no output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paused · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   … %1 before</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   … %1 more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1–%2 of %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When done: do nothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When done: quit Quarvel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quitting in %1 s. Press Cancel to stay.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When done: sleep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sleeping in %1 s. Press Cancel to stay.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When done: shut down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shutting down in %1 s. Press Cancel to stay.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled: a new conversion has started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The computer was asked to sleep.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The computer was asked to shut down.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open %1:
the desktop has no program to open it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled: nothing is done now that the conversion is over.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>%1% · %2 left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select one output video format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conversion failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conversion failed (how the converter ended could not be learnt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conversion failed (killed by signal %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conversion failed (exit code %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot use the output name %1%2%3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[%1 of %2] %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 · %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 files converted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 files converted; not converted: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The input is not a regular file: a pipe, device or socket cannot be converted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file name is not valid text: rename it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[%1 bytes of this file&apos;s messages were not kept]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The input is not a video or sound file that can be converted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The input has no sound to convert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The input has no video to convert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the output is larger than the disk takes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no permission to read the input or write the output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the output folder is read-only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the input is damaged or not a video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the converter refused the options for this input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the encoder refused the picture size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the encoder refused the rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the encoder refused the frame rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the encoder refused the sound&apos;s channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the encoder refused the sound&apos;s sample rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the input has nothing this kind can hold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the kind cannot hold what the input holds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conversion stopped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the output could not be finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The output folder is gone: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The output file was replaced while it was written: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The output file was removed while it was written: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The output file was moved while it was written, from %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The output is not a file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t read the size of output file %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t create output file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The output could not be checked: the converter did not start again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the output does not open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conversion failed: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The output is shorter than the input: %1 of %2 (%3%).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The converter could not be paused; the conversion goes on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conversion paused.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conversion resumed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No free output name: every numbered name is taken.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>refused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The parts do not meet exactly: the file is converted as one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Part %1 of %2: %3 to %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Joining the parts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The input video file not exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t start convert process.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Qt&apos;s own options are taken too, before any file: -platform NAME[:OPTIONS], -platformpluginpath PATH, -platformtheme NAME, -plugin NAME, -style NAME, -stylesheet FILE, -reverse, -widgetcount, -qwindowgeometry GEOMETRY, -qwindowtitle TITLE, -qwindowicon ICON, -session NAME, and on X11 -display DISPLAY and -geometry GEOMETRY.
Everything after -- is a file, also what looks like an option.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converts Xvid AVI files to other kinds of video and sound, and videos to Xvid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The videos to convert, one after another, chosen as in the window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[file...] [-- file...]</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
