<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>コマンドライン オプションのヘルプを表示する。</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Qt 固有のオプションを含むヘルプを表示する。</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>バージョン情報を表示する。</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[オプション]</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>使い方: %1</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>オプション:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>引数:</translation>
    </message>
</context>
<context>
    <name>TQtDesktop</name>
    <message>
        <source>A video is being converted</source>
        <translation>動画を変換中です</translation>
    </message>
</context>
<context>
    <name>TXvidForm</name>
    <message>
        <source>Xvid videos (*.avi)|*.avi|All Files|*.*</source>
        <translation>Xvid 動画 (*.avi)|*.avi|すべてのファイル|*.*</translation>
    </message>
    <message>
        <source>All support videos|*.avi;*.rm;*.mp4;*.wmv;*.mov|AVI videos (*.avi)|*.avi|WMV videos (*.wmv)|*.wmv|RM videos (*.rm)|*.rm|MP4 videos (*.mp4)|*.mp4|MOV videos (*.mov)|*.mov|All files (*.*)|*.*</source>
        <translation>対応するすべての動画|*.avi;*.rm;*.mp4;*.wmv;*.mov|AVI 動画 (*.avi)|*.avi|WMV 動画 (*.wmv)|*.wmv|RM 動画 (*.rm)|*.rm|MP4 動画 (*.mp4)|*.mp4|MOV 動画 (*.mov)|*.mov|すべてのファイル (*.*)|*.*</translation>
    </message>
    <message>
        <source>Please input one video file to convert.</source>
        <translation>変換する動画ファイルを指定してください。</translation>
    </message>
    <message>
        <source>The input video file not exists.</source>
        <translation>入力動画ファイルが存在しません。</translation>
    </message>
    <message>
        <source>Some needed files missed, you may be need resinatll this software.</source>
        <translation>必要なファイルが見つかりません。このソフトウェアを再インストールしてください。</translation>
    </message>
    <message>
        <source>Can&apos;t start convert process.</source>
        <translation>変換プロセスを開始できません。</translation>
    </message>
    <message>
        <source>Please Select a Output Video Folder</source>
        <translation>動画の出力フォルダーを選択してください</translation>
    </message>
    <message>
        <source>&amp;Convert</source>
        <translation>変換(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>終了(&amp;E)</translation>
    </message>
    <message>
        <source>Output Formats</source>
        <translation>出力形式</translation>
    </message>
    <message>
        <source>Xvid File</source>
        <translation>Xvid ファイル</translation>
    </message>
    <message>
        <source>Choose the video file (%1)</source>
        <translation>動画ファイルを選択 (%1)</translation>
    </message>
    <message>
        <source>Choose the video file</source>
        <translation>動画ファイルを選択</translation>
    </message>
    <message>
        <source>Files to convert</source>
        <translation>変換するファイル</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>出力フォルダー</translation>
    </message>
    <message>
        <source>Choose the output folder (%1)</source>
        <translation>出力フォルダーを選択 (%1)</translation>
    </message>
    <message>
        <source>Choose the output folder</source>
        <translation>出力フォルダーを選択</translation>
    </message>
    <message>
        <source>Convert Log</source>
        <translation>変換ログ</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Xvid to Video</source>
        <translation>Xvid → 動画</translation>
    </message>
    <message>
        <source>Video to Xvid</source>
        <translation>動画 → Xvid</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>進行状況</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>停止(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Open Folder</source>
        <translation>保存先(&amp;O)</translation>
    </message>
    <message>
        <source>Show the converted file&apos;s folder</source>
        <translation>変換したファイルのフォルダーを表示</translation>
    </message>
    <message>
        <source>Not taken: %1 (%2)</source>
        <translation>受け付けません: %1 (%2)</translation>
    </message>
    <message>
        <source>Not taken: %1 (not a file)</source>
        <translation>受け付けません: %1 (ファイルではありません)</translation>
    </message>
    <message>
        <source>Not taken: %1 (no such file)</source>
        <translation>受け付けません: %1 (ファイルがありません)</translation>
    </message>
    <message>
        <source>Short: %1% of the input</source>
        <translation>不完全: 入力の %1%</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>停止しました</translation>
    </message>
    <message>
        <source>No output</source>
        <translation>出力なし</translation>
    </message>
    <message>
        <source>Conversion stopped</source>
        <translation>変換を停止しました</translation>
    </message>
    <message>
        <source>%1 written</source>
        <translation>%1 を書き出しました</translation>
    </message>
    <message>
        <source>Conversion failed</source>
        <translation>変換に失敗しました</translation>
    </message>
    <message>
        <source>Conversion wrote no output</source>
        <translation>変換で何も出力されませんでした</translation>
    </message>
    <message>
        <source>Paused · %1</source>
        <translation>一時停止 · %1</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>変換中</translation>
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
        <translation>完了後: 何もしない</translation>
    </message>
    <message>
        <source>When done: quit Quarvel</source>
        <translation>完了後: Quarvel を終了</translation>
    </message>
    <message>
        <source>When done: sleep</source>
        <translation>完了後: スリープ</translation>
    </message>
    <message>
        <source>When done: shut down</source>
        <translation>完了後: シャットダウン</translation>
    </message>
    <message>
        <source>When done</source>
        <translation>完了後</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>再開</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Cancelled: a new conversion has started.</source>
        <translation>中止しました: 新しい変換が始まりました。</translation>
    </message>
    <message>
        <source>The computer was asked to sleep.</source>
        <translation>コンピューターにスリープを要求しました。</translation>
    </message>
    <message>
        <source>The computer was asked to shut down.</source>
        <translation>コンピューターにシャットダウンを要求しました。</translation>
    </message>
    <message>
        <source>Cannot open %1:
the desktop has no program to open it.</source>
        <translation>%1 を開けません:
デスクトップに開くためのプログラムがありません。</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>不明なエラーです。</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>エラー: %1</translation>
    </message>
    <message>
        <source>Video File</source>
        <translation>動画ファイル</translation>
    </message>
    <message>
        <source>Cancelled: nothing is done now that the conversion is over.</source>
        <translation>中止しました: 変換は終了しましたが、何も実行しません。</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 converted</source>
        <translation>
            <numerusform>%n/%1 件変換済み</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 files converted</source>
        <translation>
            <numerusform>%1 件中 %n 件のファイルを変換しました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>   … %n before</source>
        <translation>
            <numerusform>   … 前に %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>   … %n more</source>
        <translation>
            <numerusform>   … ほか %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Quitting in %n s. Press Cancel to stay.</source>
        <translation>
            <numerusform>%n 秒後に終了します。取り消すには「中止」を押してください。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sleeping in %n s. Press Cancel to stay.</source>
        <translation>
            <numerusform>%n 秒後にスリープします。取り消すには「中止」を押してください。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Shutting down in %n s. Press Cancel to stay.</source>
        <translation>
            <numerusform>%n 秒後にシャットダウンします。取り消すには「中止」を押してください。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cancel (%n)</source>
        <translation>
            <numerusform>中止 (%n)</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot open the folder %1:
the desktop has no program to open it.</source>
        <translation>フォルダー %1 を開けません:
デスクトップに開くためのプログラムがありません。</translation>
    </message>
    <message>
        <source>The work was interrupted:</source>
        <translation>作業が中断されました:</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>続行(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>破棄(&amp;D)</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>%1% · %2 left</source>
        <translation>%1% · 残り %2</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Please select one output video format.</source>
        <translation>出力する動画の形式を選択してください。</translation>
    </message>
    <message>
        <source>Conversion failed</source>
        <translation>変換に失敗しました</translation>
    </message>
    <message>
        <source>Conversion failed (how the converter ended could not be learnt)</source>
        <translation>変換に失敗しました (変換ツールの終了状態が分かりません)</translation>
    </message>
    <message>
        <source>Conversion failed (killed by signal %1)</source>
        <translation>変換に失敗しました (シグナル %1 で強制終了)</translation>
    </message>
    <message>
        <source>Conversion failed (exit code %1)</source>
        <translation>変換に失敗しました (終了コード %1)</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1。</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2。</translation>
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
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>The input is not a regular file: a pipe, device or socket cannot be converted.</source>
        <translation>入力は通常のファイルではありません。パイプ、デバイス、ソケットは変換できません。</translation>
    </message>
    <message>
        <source>The file name is not valid text: rename it.</source>
        <translation>ファイル名が有効な文字列ではありません。名前を変更してください。</translation>
    </message>
    <message>
        <source>The input is not a video or sound file that can be converted.</source>
        <translation>入力は変換できる動画ファイルや音声ファイルではありません。</translation>
    </message>
    <message>
        <source>The input has no sound to convert.</source>
        <translation>入力に変換できる音声がありません。</translation>
    </message>
    <message>
        <source>The input has no video to convert.</source>
        <translation>入力に変換できる映像がありません。</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>ディスクがいっぱいです</translation>
    </message>
    <message>
        <source>the output is larger than the disk takes</source>
        <translation>出力がディスクの許容サイズを超えています</translation>
    </message>
    <message>
        <source>no permission to read the input or write the output</source>
        <translation>入力の読み取りまたは出力の書き込みの権限がありません</translation>
    </message>
    <message>
        <source>the output folder is read-only</source>
        <translation>出力フォルダーは読み取り専用です</translation>
    </message>
    <message>
        <source>the input is damaged or not a video</source>
        <translation>入力が壊れているか、動画ではありません</translation>
    </message>
    <message>
        <source>the converter refused the options for this input</source>
        <translation>変換ツールがこの入力のオプションを受け付けませんでした</translation>
    </message>
    <message>
        <source>the encoder refused the picture size</source>
        <translation>エンコーダーが画面サイズを受け付けませんでした</translation>
    </message>
    <message>
        <source>the encoder refused the rate</source>
        <translation>エンコーダーがビットレートを受け付けませんでした</translation>
    </message>
    <message>
        <source>the encoder refused the frame rate</source>
        <translation>エンコーダーがフレームレートを受け付けませんでした</translation>
    </message>
    <message>
        <source>the encoder refused the sound&apos;s channels</source>
        <translation>エンコーダーが音声のチャンネルを受け付けませんでした</translation>
    </message>
    <message>
        <source>the encoder refused the sound&apos;s sample rate</source>
        <translation>エンコーダーが音声のサンプリングレートを受け付けませんでした</translation>
    </message>
    <message>
        <source>the input has nothing this kind can hold</source>
        <translation>入力にこの形式で格納できるものがありません</translation>
    </message>
    <message>
        <source>the kind cannot hold what the input holds</source>
        <translation>この形式では入力の内容を格納できません</translation>
    </message>
    <message>
        <source>Conversion stopped.</source>
        <translation>変換を停止しました。</translation>
    </message>
    <message>
        <source>the output could not be finished</source>
        <translation>出力を完了できませんでした</translation>
    </message>
    <message>
        <source>The output folder is gone: %1</source>
        <translation>出力フォルダーがなくなりました: %1</translation>
    </message>
    <message>
        <source>The output file was replaced while it was written: %1</source>
        <translation>出力ファイルが書き込み中に置き換えられました: %1</translation>
    </message>
    <message>
        <source>The output file was removed while it was written: %1</source>
        <translation>出力ファイルが書き込み中に削除されました: %1</translation>
    </message>
    <message>
        <source>The output file was moved while it was written, from %1.</source>
        <translation>出力ファイルが書き込み中に %1 から移動されました。</translation>
    </message>
    <message>
        <source>The output is not a file: %1</source>
        <translation>出力はファイルではありません: %1</translation>
    </message>
    <message>
        <source>Can&apos;t read the size of output file %1: %2.</source>
        <translation>出力ファイル %1 のサイズを読み取れません: %2。</translation>
    </message>
    <message>
        <source>Can&apos;t create output file.</source>
        <translation>出力ファイルを作成できません。</translation>
    </message>
    <message>
        <source>The output could not be checked: the converter did not start again.</source>
        <translation>出力を確認できませんでした: 変換ツールが再び起動しませんでした。</translation>
    </message>
    <message>
        <source>the output does not open</source>
        <translation>出力を開けません</translation>
    </message>
    <message>
        <source>Output file: %1</source>
        <translation>出力ファイル: %1</translation>
    </message>
    <message>
        <source>The output is shorter than the input: %1 of %2 (%3%).</source>
        <translation>出力が入力より短くなっています: %1/%2 (%3%)。</translation>
    </message>
    <message>
        <source>The converter could not be paused; the conversion goes on.</source>
        <translation>変換ツールを一時停止できませんでした。変換を続けます。</translation>
    </message>
    <message>
        <source>Conversion paused.</source>
        <translation>変換を一時停止しました。</translation>
    </message>
    <message>
        <source>Conversion resumed.</source>
        <translation>変換を再開しました。</translation>
    </message>
    <message>
        <source>No free output name: every numbered name is taken.</source>
        <translation>空いている出力名がありません。番号付きの名前はすべて使われています。</translation>
    </message>
    <message>
        <source>no output</source>
        <translation>出力なし</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>拒否</translation>
    </message>
    <message>
        <source>not started</source>
        <translation>未開始</translation>
    </message>
    <message>
        <source>The parts do not meet exactly: the file is converted as one.</source>
        <translation>各部分が正確につながりません。ファイルをまとめて変換します。</translation>
    </message>
    <message>
        <source>Part %1 of %2: %3 to %4</source>
        <translation>パート %1/%2: %3 ～ %4</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>音声</translation>
    </message>
    <message>
        <source>Joining the parts</source>
        <translation>パートを結合中</translation>
    </message>
    <message>
        <source>The input video file not exists.</source>
        <translation>入力動画ファイルが存在しません。</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>Can&apos;t start convert process.</source>
        <translation>変換プロセスを開始できません。</translation>
    </message>
    <message numerus="yes">
        <source>[%n bytes of this file&apos;s messages were not kept]</source>
        <translation>
            <numerusform>[このファイルのメッセージのうち %n バイトは保存されませんでした]</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot use the output name %1:
%2.</source>
        <translation>出力名 %1 は使えません:
%2。</translation>
    </message>
    <message>
        <source>Cannot use the output name %1: %2.</source>
        <translation>出力名 %1 は使えません: %2。</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 files converted.</source>
        <translation>
            <numerusform>%1 件中 %n 件のファイルを変換しました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 files converted; not converted: %2.</source>
        <translation>
            <numerusform>%1 件中 %n 件のファイルを変換しました。変換されなかったファイル: %2。</numerusform>
        </translation>
    </message>
    <message>
        <source>The disk has no room for the parts: the file is converted as one.</source>
        <translation>ディスクに各部分を置く空きがありません。ファイルをまとめて変換します。</translation>
    </message>
    <message>
        <source>Cannot make the output folder %1: a file or link of that name is in the way.</source>
        <translation>出力フォルダー %1 を作成できません: 同じ名前のファイルまたはリンクがあります。</translation>
    </message>
    <message>
        <source>Cannot make the output folder %1: %2.</source>
        <translation>出力フォルダー %1 を作成できません: %2。</translation>
    </message>
    <message numerus="yes">
        <source>%n file of another kind</source>
        <translation>
            <numerusform>他の種類のファイル %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files of other kinds</source>
        <translation>
            <numerusform>他の種類のファイル %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unreadable folder</source>
        <translation>
            <numerusform>読み取れないフォルダー %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unreadable folders</source>
        <translation>
            <numerusform>読み取れないフォルダー %n 件</numerusform>
        </translation>
    </message>
    <message>
        <source>Not taken from %1: %2</source>
        <translation>%1 から受け付けなかったもの: %2</translation>
    </message>
    <message>
        <source>its output folder cannot be made</source>
        <translation>出力フォルダーを作成できません</translation>
    </message>
    <message>
        <source>Not taken from %1: %2, %3</source>
        <translation>%1 から受け付けなかったもの: %2、%3</translation>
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
        <translation>完了時の予想サイズ: 約 %1 (推定)</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 ほか %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n name that is not valid text</source>
        <translation>
            <numerusform>有効な文字列でない名前 %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n names that are not valid text</source>
        <translation>
            <numerusform>有効な文字列でない名前 %n 件</numerusform>
        </translation>
    </message>
    <message>
        <source>Not taken from %1: %2, %3, %4</source>
        <translation>%1 から受け付けなかったもの: %2、%3、%4</translation>
    </message>
    <message>
        <source>The record of an interrupted run is cut short or damaged: nothing of it is trusted.</source>
        <translation>中断された実行の記録が途中で切れているか壊れています。記録の内容は一切使いません。</translation>
    </message>
    <message>
        <source>The record of an interrupted run was written by another version of the program: nothing of it is trusted.</source>
        <translation>中断された実行の記録は別のバージョンのプログラムで書かれています。記録の内容は一切使いません。</translation>
    </message>
    <message>
        <source>%1 files to %2 in %3: %4 converted</source>
        <translation>%1 個のファイルを %2 へ (%3): %4 個変換済み</translation>
    </message>
    <message>
        <source>The input changed since it was converted: it starts over.</source>
        <translation>変換後に入力が変わりました。最初からやり直します。</translation>
    </message>
    <message>
        <source>The converted file is gone: it is converted again.</source>
        <translation>変換済みのファイルがありません。もう一度変換します。</translation>
    </message>
    <message>
        <source>The converted file is not the size it was: it is converted again.</source>
        <translation>変換済みのファイルのサイズが変わっています。もう一度変換します。</translation>
    </message>
    <message>
        <source>Kept from the interrupted run: %1</source>
        <translation>中断された実行から保持: %1</translation>
    </message>
    <message>
        <source>Cannot make the output folder %1: it would not be below the output folder.</source>
        <translation>出力フォルダー %1 を作成できません: 出力フォルダーの下になりません。</translation>
    </message>
    <message>
        <source>The input changed since it was converted, and the file at its output&apos;s name is not the one written then: it is left as it is, and the input is converted into the next free name.</source>
        <translation>入力は変換後に変更されており、出力の名前にあるファイルは当時書き込まれたものではありません: そのファイルはそのまま残し、入力は次の空いている名前に変換されます。</translation>
    </message>
    <message>
        <source>The file at the converted file&apos;s name is not the one written then: it is left as it is, and the input is converted again into the next free name.</source>
        <translation>変換済みファイルの名前にあるファイルは当時書き込まれたものではありません: そのファイルはそのまま残し、入力は次の空いている名前に再度変換されます。</translation>
    </message>
    <message>
        <source>The converted file does not open: it is converted again.</source>
        <translation>変換済みのファイルを開けません。もう一度変換します。</translation>
    </message>
    <message>
        <source>The input changed since its parts were converted: it starts over.</source>
        <translation>部分の変換後に入力が変わりました。最初からやり直します。</translation>
    </message>
    <message>
        <source>The parts of the interrupted run are gone or were changed: the file is converted from the start.</source>
        <translation>中断された実行の部分がないか、変更されています。ファイルを最初から変換します。</translation>
    </message>
    <message>
        <source>This part of the interrupted run is not whole: it is converted again.</source>
        <translation>中断された実行のこの部分は完全ではありません。もう一度変換します。</translation>
    </message>
    <message>
        <source>Parts kept from the interrupted run: %1 of %2.</source>
        <translation>中断された実行から保持した部分: %1 / %2。</translation>
    </message>
    <message>
        <source>; %1 %2 of %3 parts</source>
        <translation>、%1 %2 / %3 部分</translation>
    </message>
    <message>
        <source>The parts kept from the interrupted run do not fit the file now: it is converted from the start.</source>
        <translation>中断された実行から保持した部分がファイルに合いません。最初から変換します。</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Qt&apos;s own options are taken too, before any file: -platform NAME[:OPTIONS], -platformpluginpath PATH, -platformtheme NAME, -plugin NAME, -style NAME, -stylesheet FILE, -reverse, -widgetcount, -qwindowgeometry GEOMETRY, -qwindowtitle TITLE, -qwindowicon ICON, -session NAME, and on X11 -display DISPLAY and -geometry GEOMETRY.
Everything after -- is a file, also what looks like an option.</source>
        <translation>Qt 自体のオプションも、ファイルより前に指定できます: -platform 名前[:オプション]、-platformpluginpath パス、-platformtheme 名前、-plugin 名前、-style 名前、-stylesheet ファイル、-reverse、-widgetcount、-qwindowgeometry ジオメトリ、-qwindowtitle タイトル、-qwindowicon アイコン、-session 名前、X11 では -display ディスプレイと -geometry ジオメトリ。
-- より後ろはすべてファイルです。オプションのように見えるものも含みます。</translation>
    </message>
    <message>
        <source>Converts Xvid AVI files to other kinds of video and sound, and videos to Xvid.</source>
        <translation>Xvid AVI ファイルをほかの動画・音声形式に、動画を Xvid に変換します。</translation>
    </message>
    <message>
        <source>file</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>The videos to convert, one after another, chosen as in the window.</source>
        <translation>変換する動画。ウィンドウで選ぶときと同じく、順に変換します。</translation>
    </message>
    <message>
        <source>[file...] [-- file...]</source>
        <translation>[ファイル...] [-- ファイル...]</translation>
    </message>
</context>
</TS>
