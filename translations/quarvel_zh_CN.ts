<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>在命令行选项上显示帮助。</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>显示包括 Qt 特有选项的帮助。</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>显示版本信息。</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[选项]</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>用法：%1</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>选项：</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>参数：</translation>
    </message>
</context>
<context>
    <name>TQtDesktop</name>
    <message>
        <source>A video is being converted</source>
        <translation>正在转换视频</translation>
    </message>
</context>
<context>
    <name>TXvidForm</name>
    <message>
        <source>Xvid videos (*.avi)|*.avi|All Files|*.*</source>
        <translation>Xvid 视频 (*.avi)|*.avi|所有文件|*.*</translation>
    </message>
    <message>
        <source>All support videos|*.avi;*.rm;*.mp4;*.wmv;*.mov|AVI videos (*.avi)|*.avi|WMV videos (*.wmv)|*.wmv|RM videos (*.rm)|*.rm|MP4 videos (*.mp4)|*.mp4|MOV videos (*.mov)|*.mov|All files (*.*)|*.*</source>
        <translation>所有支持的视频|*.avi;*.rm;*.mp4;*.wmv;*.mov|AVI 视频 (*.avi)|*.avi|WMV 视频 (*.wmv)|*.wmv|RM 视频 (*.rm)|*.rm|MP4 视频 (*.mp4)|*.mp4|MOV 视频 (*.mov)|*.mov|所有文件 (*.*)|*.*</translation>
    </message>
    <message>
        <source>Please input one video file to convert.</source>
        <translation>请指定要转换的视频文件。</translation>
    </message>
    <message>
        <source>The input video file not exists.</source>
        <translation>输入的视频文件不存在。</translation>
    </message>
    <message>
        <source>Some needed files missed, you may be need resinatll this software.</source>
        <translation>缺少某些必需的文件，可能需要重新安装本软件。</translation>
    </message>
    <message>
        <source>Can&apos;t start convert process.</source>
        <translation>无法启动转换进程。</translation>
    </message>
    <message>
        <source>Please Select a Output Video Folder</source>
        <translation>请选择视频输出文件夹</translation>
    </message>
    <message>
        <source>&amp;Convert</source>
        <translation>转换(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>退出(&amp;E)</translation>
    </message>
    <message>
        <source>Output Formats</source>
        <translation>输出格式</translation>
    </message>
    <message>
        <source>Xvid File</source>
        <translation>Xvid 文件</translation>
    </message>
    <message>
        <source>Choose the video file (%1)</source>
        <translation>选择视频文件 (%1)</translation>
    </message>
    <message>
        <source>Choose the video file</source>
        <translation>选择视频文件</translation>
    </message>
    <message>
        <source>Files to convert</source>
        <translation>要转换的文件</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>输出文件夹</translation>
    </message>
    <message>
        <source>Choose the output folder (%1)</source>
        <translation>选择输出文件夹 (%1)</translation>
    </message>
    <message>
        <source>Choose the output folder</source>
        <translation>选择输出文件夹</translation>
    </message>
    <message>
        <source>Convert Log</source>
        <translation>转换日志</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Xvid to Video</source>
        <translation>Xvid 转视频</translation>
    </message>
    <message>
        <source>Video to Xvid</source>
        <translation>视频转 Xvid</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>进度</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>停止(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Open Folder</source>
        <translation>文件夹(&amp;O)</translation>
    </message>
    <message>
        <source>Show the converted file&apos;s folder</source>
        <translation>显示转换后文件所在的文件夹</translation>
    </message>
    <message>
        <source>Not taken: %1 (%2)</source>
        <translation>未采用：%1（%2）</translation>
    </message>
    <message>
        <source>Not taken: %1 (not a file)</source>
        <translation>未采用：%1（不是文件）</translation>
    </message>
    <message>
        <source>Not taken: %1 (no such file)</source>
        <translation>未采用：%1（文件不存在）</translation>
    </message>
    <message>
        <source>Short: %1% of the input</source>
        <translation>过短：输入的 %1%</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>No output</source>
        <translation>无输出</translation>
    </message>
    <message>
        <source>Conversion stopped</source>
        <translation>转换已停止</translation>
    </message>
    <message>
        <source>%1 written</source>
        <translation>已写入 %1</translation>
    </message>
    <message>
        <source>Conversion failed</source>
        <translation>转换失败</translation>
    </message>
    <message>
        <source>Conversion wrote no output</source>
        <translation>转换未写出任何输出</translation>
    </message>
    <message>
        <source>Paused · %1</source>
        <translation>已暂停 · %1</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>正在转换</translation>
    </message>
    <message>
        <source>%1–%2 of %3</source>
        <translation>%1–%2/%3</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1/%2</translation>
    </message>
    <message>
        <source>When done: do nothing</source>
        <translation>完成后：不执行任何操作</translation>
    </message>
    <message>
        <source>When done: quit Quarvel</source>
        <translation>完成后：退出 Quarvel</translation>
    </message>
    <message>
        <source>When done: sleep</source>
        <translation>完成后：睡眠</translation>
    </message>
    <message>
        <source>When done: shut down</source>
        <translation>完成后：关机</translation>
    </message>
    <message>
        <source>When done</source>
        <translation>完成后</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Cancelled: a new conversion has started.</source>
        <translation>已取消：新的转换已开始。</translation>
    </message>
    <message>
        <source>The computer was asked to sleep.</source>
        <translation>已请求计算机进入睡眠。</translation>
    </message>
    <message>
        <source>The computer was asked to shut down.</source>
        <translation>已请求计算机关机。</translation>
    </message>
    <message>
        <source>Cannot open %1:
the desktop has no program to open it.</source>
        <translation>无法打开 %1：
桌面没有可以打开它的程序。</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>未知错误。</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>错误：%1</translation>
    </message>
    <message>
        <source>Video File</source>
        <translation>视频文件</translation>
    </message>
    <message>
        <source>Cancelled: nothing is done now that the conversion is over.</source>
        <translation>已取消：转换结束后不执行任何操作。</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 converted</source>
        <translation>
            <numerusform>已转换 %n/%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 files converted</source>
        <translation>
            <numerusform>已转换 %n 个文件，共 %1 个</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>   … %n before</source>
        <translation>
            <numerusform>   … 前面还有 %n 个</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>   … %n more</source>
        <translation>
            <numerusform>   … 还有 %n 个</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Quitting in %n s. Press Cancel to stay.</source>
        <translation>
            <numerusform>%n 秒后退出。按“取消”可中止。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sleeping in %n s. Press Cancel to stay.</source>
        <translation>
            <numerusform>%n 秒后睡眠。按“取消”可中止。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Shutting down in %n s. Press Cancel to stay.</source>
        <translation>
            <numerusform>%n 秒后关机。按“取消”可中止。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cancel (%n)</source>
        <translation>
            <numerusform>取消 (%n)</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot open the folder %1:
the desktop has no program to open it.</source>
        <translation>无法打开文件夹 %1：
桌面没有可以打开它的程序。</translation>
    </message>
    <message>
        <source>The work was interrupted:</source>
        <translation>工作被中断：</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>继续(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>放弃(&amp;D)</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>%1% · %2 left</source>
        <translation>%1% · 剩余 %2</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Please select one output video format.</source>
        <translation>请选择一种输出视频格式。</translation>
    </message>
    <message>
        <source>Conversion failed</source>
        <translation>转换失败</translation>
    </message>
    <message>
        <source>Conversion failed (how the converter ended could not be learnt)</source>
        <translation>转换失败（无法得知转换器如何结束）</translation>
    </message>
    <message>
        <source>Conversion failed (killed by signal %1)</source>
        <translation>转换失败（被信号 %1 终止）</translation>
    </message>
    <message>
        <source>Conversion failed (exit code %1)</source>
        <translation>转换失败（退出代码 %1）</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1。</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1：%2。</translation>
    </message>
    <message>
        <source>[%1 of %2] %3</source>
        <translation>[%1/%2] %3</translation>
    </message>
    <message>
        <source>%1 of %2 · %3</source>
        <translation>%1/%2 · %3</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1/%2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>The input is not a regular file: a pipe, device or socket cannot be converted.</source>
        <translation>输入不是普通文件：无法转换管道、设备或套接字。</translation>
    </message>
    <message>
        <source>The file name is not valid text: rename it.</source>
        <translation>文件名不是有效的文本：请重命名。</translation>
    </message>
    <message>
        <source>The input is not a video or sound file that can be converted.</source>
        <translation>输入不是可以转换的视频或音频文件。</translation>
    </message>
    <message>
        <source>The input has no sound to convert.</source>
        <translation>输入中没有可转换的音频。</translation>
    </message>
    <message>
        <source>The input has no video to convert.</source>
        <translation>输入中没有可转换的视频。</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>磁盘已满</translation>
    </message>
    <message>
        <source>the output is larger than the disk takes</source>
        <translation>输出超过了磁盘允许的大小</translation>
    </message>
    <message>
        <source>no permission to read the input or write the output</source>
        <translation>没有读取输入或写入输出的权限</translation>
    </message>
    <message>
        <source>the output folder is read-only</source>
        <translation>输出文件夹为只读</translation>
    </message>
    <message>
        <source>the input is damaged or not a video</source>
        <translation>输入已损坏或不是视频</translation>
    </message>
    <message>
        <source>the converter refused the options for this input</source>
        <translation>转换器拒绝了针对此输入的选项</translation>
    </message>
    <message>
        <source>the encoder refused the picture size</source>
        <translation>编码器拒绝了画面尺寸</translation>
    </message>
    <message>
        <source>the encoder refused the rate</source>
        <translation>编码器拒绝了码率</translation>
    </message>
    <message>
        <source>the encoder refused the frame rate</source>
        <translation>编码器拒绝了帧率</translation>
    </message>
    <message>
        <source>the encoder refused the sound&apos;s channels</source>
        <translation>编码器拒绝了音频的声道</translation>
    </message>
    <message>
        <source>the encoder refused the sound&apos;s sample rate</source>
        <translation>编码器拒绝了音频的采样率</translation>
    </message>
    <message>
        <source>the input has nothing this kind can hold</source>
        <translation>输入中没有此格式可以容纳的内容</translation>
    </message>
    <message>
        <source>the kind cannot hold what the input holds</source>
        <translation>此格式无法容纳输入中的内容</translation>
    </message>
    <message>
        <source>Conversion stopped.</source>
        <translation>转换已停止。</translation>
    </message>
    <message>
        <source>the output could not be finished</source>
        <translation>无法完成输出</translation>
    </message>
    <message>
        <source>The output folder is gone: %1</source>
        <translation>输出文件夹已不存在：%1</translation>
    </message>
    <message>
        <source>The output file was replaced while it was written: %1</source>
        <translation>输出文件在写入时被替换：%1</translation>
    </message>
    <message>
        <source>The output file was removed while it was written: %1</source>
        <translation>输出文件在写入时被删除：%1</translation>
    </message>
    <message>
        <source>The output file was moved while it was written, from %1.</source>
        <translation>输出文件在写入时被移走，原位置为 %1。</translation>
    </message>
    <message>
        <source>The output is not a file: %1</source>
        <translation>输出不是文件：%1</translation>
    </message>
    <message>
        <source>Can&apos;t read the size of output file %1: %2.</source>
        <translation>无法读取输出文件 %1 的大小：%2。</translation>
    </message>
    <message>
        <source>Can&apos;t create output file.</source>
        <translation>无法创建输出文件。</translation>
    </message>
    <message>
        <source>The output could not be checked: the converter did not start again.</source>
        <translation>无法检查输出：转换器未能再次启动。</translation>
    </message>
    <message>
        <source>the output does not open</source>
        <translation>输出无法打开</translation>
    </message>
    <message>
        <source>Output file: %1</source>
        <translation>输出文件：%1</translation>
    </message>
    <message>
        <source>The output is shorter than the input: %1 of %2 (%3%).</source>
        <translation>输出比输入短：%1/%2（%3%）。</translation>
    </message>
    <message>
        <source>The converter could not be paused; the conversion goes on.</source>
        <translation>无法暂停转换器；转换将继续。</translation>
    </message>
    <message>
        <source>Conversion paused.</source>
        <translation>转换已暂停。</translation>
    </message>
    <message>
        <source>Conversion resumed.</source>
        <translation>转换已继续。</translation>
    </message>
    <message>
        <source>No free output name: every numbered name is taken.</source>
        <translation>没有可用的输出名称：所有编号名称都已被占用。</translation>
    </message>
    <message>
        <source>no output</source>
        <translation>无输出</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>已拒绝</translation>
    </message>
    <message>
        <source>not started</source>
        <translation>未开始</translation>
    </message>
    <message>
        <source>The parts do not meet exactly: the file is converted as one.</source>
        <translation>各部分无法精确衔接：将整体转换该文件。</translation>
    </message>
    <message>
        <source>Part %1 of %2: %3 to %4</source>
        <translation>第 %1 部分，共 %2 部分：%3 至 %4</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>音频</translation>
    </message>
    <message>
        <source>Joining the parts</source>
        <translation>正在合并各部分</translation>
    </message>
    <message>
        <source>The input video file not exists.</source>
        <translation>输入的视频文件不存在。</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>不是普通文件</translation>
    </message>
    <message>
        <source>Can&apos;t start convert process.</source>
        <translation>无法启动转换进程。</translation>
    </message>
    <message numerus="yes">
        <source>[%n bytes of this file&apos;s messages were not kept]</source>
        <translation>
            <numerusform>[此文件的消息中有 %n 字节未保留]</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot use the output name %1:
%2.</source>
        <translation>无法使用输出名称 %1：
%2。</translation>
    </message>
    <message>
        <source>Cannot use the output name %1: %2.</source>
        <translation>无法使用输出名称 %1：%2。</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 files converted.</source>
        <translation>
            <numerusform>已转换 %n 个文件，共 %1 个。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 files converted; not converted: %2.</source>
        <translation>
            <numerusform>已转换 %n 个文件，共 %1 个；未转换：%2。</numerusform>
        </translation>
    </message>
    <message>
        <source>The disk has no room for the parts: the file is converted as one.</source>
        <translation>磁盘空间不足以存放各部分：将整体转换该文件。</translation>
    </message>
    <message>
        <source>Cannot make the output folder %1: a file or link of that name is in the way.</source>
        <translation>无法创建输出文件夹 %1：已有同名的文件或链接。</translation>
    </message>
    <message>
        <source>Cannot make the output folder %1: %2.</source>
        <translation>无法创建输出文件夹 %1：%2。</translation>
    </message>
    <message numerus="yes">
        <source>%n file of another kind</source>
        <translation>
            <numerusform>%n 个其他类型的文件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files of other kinds</source>
        <translation>
            <numerusform>%n 个其他类型的文件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unreadable folder</source>
        <translation>
            <numerusform>%n 个无法读取的文件夹</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unreadable folders</source>
        <translation>
            <numerusform>%n 个无法读取的文件夹</numerusform>
        </translation>
    </message>
    <message>
        <source>Not taken from %1: %2</source>
        <translation>未从 %1 采用：%2</translation>
    </message>
    <message>
        <source>its output folder cannot be made</source>
        <translation>无法创建其输出文件夹</translation>
    </message>
    <message>
        <source>Not taken from %1: %2, %3</source>
        <translation>未从 %1 采用：%2，%3</translation>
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
        <translation>完成后的预计大小：约 %1（估计值）</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 以及另外 %n 个</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n name that is not valid text</source>
        <translation>
            <numerusform>%n 个不是有效文本的名称</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n names that are not valid text</source>
        <translation>
            <numerusform>%n 个不是有效文本的名称</numerusform>
        </translation>
    </message>
    <message>
        <source>Not taken from %1: %2, %3, %4</source>
        <translation>未从 %1 采用：%2，%3，%4</translation>
    </message>
    <message>
        <source>The record of an interrupted run is cut short or damaged: nothing of it is trusted.</source>
        <translation>中断的运行记录不完整或已损坏：其中的内容一概不予采用。</translation>
    </message>
    <message>
        <source>The record of an interrupted run was written by another version of the program: nothing of it is trusted.</source>
        <translation>中断的运行记录由另一版本的程序写入：其中的内容一概不予采用。</translation>
    </message>
    <message>
        <source>%1 files to %2 in %3: %4 converted</source>
        <translation>%1 个文件转为 %2，位于 %3：已转换 %4 个</translation>
    </message>
    <message>
        <source>The input changed since it was converted: it starts over.</source>
        <translation>输入文件在转换后已改变：从头开始。</translation>
    </message>
    <message>
        <source>The converted file is gone: it is converted again.</source>
        <translation>已转换的文件不见了：重新转换。</translation>
    </message>
    <message>
        <source>The converted file is not the size it was: it is converted again.</source>
        <translation>已转换的文件大小已变：重新转换。</translation>
    </message>
    <message>
        <source>Kept from the interrupted run: %1</source>
        <translation>保留自中断的运行：%1</translation>
    </message>
    <message>
        <source>Cannot make the output folder %1: it would not be below the output folder.</source>
        <translation>无法创建输出文件夹 %1：它不会位于输出文件夹之下。</translation>
    </message>
    <message>
        <source>The input changed since it was converted, and the file at its output&apos;s name is not the one written then: it is left as it is, and the input is converted into the next free name.</source>
        <translation>输入自转换以来已更改，且位于其输出名称处的文件不是当时写入的那个：该文件保持原样，输入将转换为下一个可用名称。</translation>
    </message>
    <message>
        <source>The file at the converted file&apos;s name is not the one written then: it is left as it is, and the input is converted again into the next free name.</source>
        <translation>位于已转换文件名称处的文件不是当时写入的那个：该文件保持原样，输入将重新转换为下一个可用名称。</translation>
    </message>
    <message>
        <source>The converted file does not open: it is converted again.</source>
        <translation>已转换的文件无法打开：重新转换。</translation>
    </message>
    <message>
        <source>The input changed since its parts were converted: it starts over.</source>
        <translation>输入文件在其部分转换后已改变：从头开始。</translation>
    </message>
    <message>
        <source>The parts of the interrupted run are gone or were changed: the file is converted from the start.</source>
        <translation>中断的运行的部分不见了或已改变：从头转换该文件。</translation>
    </message>
    <message>
        <source>This part of the interrupted run is not whole: it is converted again.</source>
        <translation>中断的运行的这一部分不完整：重新转换。</translation>
    </message>
    <message>
        <source>Parts kept from the interrupted run: %1 of %2.</source>
        <translation>保留自中断的运行的部分：%1 / %2。</translation>
    </message>
    <message>
        <source>; %1 %2 of %3 parts</source>
        <translation>；%1 %2/%3 个部分</translation>
    </message>
    <message>
        <source>The parts kept from the interrupted run do not fit the file now: it is converted from the start.</source>
        <translation>保留自中断的运行的部分与该文件不再相符：从头转换。</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Qt&apos;s own options are taken too, before any file: -platform NAME[:OPTIONS], -platformpluginpath PATH, -platformtheme NAME, -plugin NAME, -style NAME, -stylesheet FILE, -reverse, -widgetcount, -qwindowgeometry GEOMETRY, -qwindowtitle TITLE, -qwindowicon ICON, -session NAME, and on X11 -display DISPLAY and -geometry GEOMETRY.
Everything after -- is a file, also what looks like an option.</source>
        <translation>也接受 Qt 自身的选项，须位于所有文件之前：-platform 名称[:选项]、-platformpluginpath 路径、-platformtheme 名称、-plugin 名称、-style 名称、-stylesheet 文件、-reverse、-widgetcount、-qwindowgeometry 几何、-qwindowtitle 标题、-qwindowicon 图标、-session 名称，在 X11 上还有 -display 显示器和 -geometry 几何。
-- 之后的一切都是文件，即使看起来像选项。</translation>
    </message>
    <message>
        <source>Converts Xvid AVI files to other kinds of video and sound, and videos to Xvid.</source>
        <translation>将 Xvid AVI 文件转换为其他视频和音频格式，并将视频转换为 Xvid。</translation>
    </message>
    <message>
        <source>file</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>The videos to convert, one after another, chosen as in the window.</source>
        <translation>要依次转换的视频，与在窗口中选择的一样。</translation>
    </message>
    <message>
        <source>[file...] [-- file...]</source>
        <translation>[文件...] [-- 文件...]</translation>
    </message>
</context>
</TS>
