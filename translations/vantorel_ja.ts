<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AboutPanel</name>
    <message>
        <source>About %1</source>
        <translation>%1 について</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
</context>
<context>
    <name>AppAppearance</name>
    <message>
        <source>Light</source>
        <translation>ライト</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>ダーク</translation>
    </message>
    <message>
        <source>System</source>
        <translation>システム</translation>
    </message>
</context>
<context>
    <name>BusySpinner</name>
    <message>
        <source>Working</source>
        <translation>処理中</translation>
    </message>
</context>
<context>
    <name>CertificateProbe</name>
    <message>
        <source>TLS is not available to this program.</source>
        <translation>このプログラムでは TLS を利用できません。</translation>
    </message>
    <message>
        <source>Nothing is listening on %1.</source>
        <translation>%1 で待ち受けているものはありません。</translation>
    </message>
    <message>
        <source>%1 did not complete a TLS handshake in time.</source>
        <translation>%1 は時間内に TLS ハンドシェイクを完了しませんでした。</translation>
    </message>
    <message>
        <source>No TLS handshake with %1: %2</source>
        <translation>%1 との TLS ハンドシェイクに失敗しました：%2</translation>
    </message>
    <message>
        <source>%1 presented no certificate.</source>
        <translation>%1 は証明書を提示しませんでした。</translation>
    </message>
</context>
<context>
    <name>ClientListTexts</name>
    <message>
        <source>this client</source>
        <translation>このクライアント</translation>
    </message>
    <message>
        <source>Disconnect %1</source>
        <translation>%1 の接続を解除</translation>
    </message>
    <message>
        <source>Disconnect Client?</source>
        <translation>クライアントの接続を解除しますか？</translation>
    </message>
    <message>
        <source>Disconnect %1?
(Client ID %2)</source>
        <translation>%1 の接続を解除しますか？
（クライアント ID %2）</translation>
    </message>
    <message>
        <source>This immediately disconnects the client from the server.</source>
        <translation>クライアントはただちにサーバーから切断されます。</translation>
    </message>
</context>
<context>
    <name>ClientListView</name>
    <message>
        <source>Connected Clients</source>
        <translation>接続中のクライアント</translation>
    </message>
    <message>
        <source>No clients connected.</source>
        <translation>接続中のクライアントはありません。</translation>
    </message>
    <message>
        <source>Send Message…</source>
        <translation>メッセージを送信…</translation>
    </message>
    <message>
        <source>Send a message to the selected client</source>
        <translation>選択したクライアントにメッセージを送信します</translation>
    </message>
    <message>
        <source>Auto-refresh</source>
        <translation>自動更新</translation>
    </message>
    <message>
        <source>Automatically refreshes the list every 5 seconds</source>
        <translation>5 秒ごとに一覧を自動的に更新します</translation>
    </message>
    <message>
        <source>Refresh now</source>
        <translation>今すぐ更新</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>接続解除</translation>
    </message>
    <message>
        <source>Send Message to %1</source>
        <translation>%1 にメッセージを送信</translation>
    </message>
    <message>
        <source>Disconnect…</source>
        <translation>接続解除…</translation>
    </message>
    <message>
        <source>Disconnect the selected client</source>
        <translation>選択したクライアントの接続を解除</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>列</translation>
    </message>
    <message>
        <source>Untitled column %1</source>
        <translation>無題の列 %1</translation>
    </message>
</context>
<context>
    <name>ClientTableModel</name>
    <message>
        <source>Disconnecting %1</source>
        <translation>%1 の接続を解除中</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>接続解除</translation>
    </message>
</context>
<context>
    <name>CloseDatabaseAlert</name>
    <message>
        <source>Message to the users</source>
        <translation>ユーザへのメッセージ</translation>
    </message>
    <message>
        <source>Message:</source>
        <translation>メッセージ：</translation>
    </message>
    <message>
        <source> s</source>
        <comment>seconds</comment>
        <translation> 秒</translation>
    </message>
    <message>
        <source>Delay in seconds</source>
        <translation>待ち時間（秒）</translation>
    </message>
    <message>
        <source>Delay:</source>
        <translation>待ち時間：</translation>
    </message>
    <message>
        <source>Users get the message and are disconnected when the delay has passed.</source>
        <translation>ユーザにメッセージが届き、待ち時間が過ぎると接続が解除されます。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>fmsadmin not found at %1. Set the correct path in Settings.</source>
        <translation>%1 に fmsadmin が見つかりません。設定で正しいパスを指定してください。</translation>
    </message>
    <message>
        <source>ended by signal %1</source>
        <translation>シグナル %1 で終了</translation>
    </message>
    <message>
        <source>exit code %1</source>
        <translation>終了コード %1</translation>
    </message>
</context>
<context>
    <name>CompactLog</name>
    <message numerus="yes">
        <source>… (%Ln more characters on this line)</source>
        <translation>
            <numerusform>…（この行にあと %Ln 文字）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>… %Ln lines left out …</source>
        <translation>
            <numerusform>… %Ln 行を省略 …</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ContentView</name>
    <message>
        <source>About Vantorel</source>
        <translation>Vantorel について</translation>
    </message>
    <message>
        <source>Server processes</source>
        <translation>サーバープロセス</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Database Server</source>
        <translation>Database Server</translation>
    </message>
    <message>
        <source>Controls the FileMaker Database Server that hosts your files. Requires Admin Console credentials.</source>
        <translation>ファイルをホストする FileMaker Database Server を制御します。Admin Console の資格情報が必要です。</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Start Database Server</source>
        <translation>Database Server を開始</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Stop Database Server</source>
        <translation>Database Server を停止</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>再起動</translation>
    </message>
    <message>
        <source>Restart Database Server</source>
        <translation>Database Server を再起動</translation>
    </message>
    <message>
        <source>Server Service</source>
        <translation>サーバーサービス</translation>
    </message>
    <message>
        <source>Controls the underlying %1 background service. Requires administrator authentication.</source>
        <translation>基盤となるバックグラウンドサービス %1 を制御します。管理者の認証が必要です。</translation>
    </message>
    <message>
        <source>Start service</source>
        <translation>サービスを開始</translation>
    </message>
    <message>
        <source>Stop service</source>
        <translation>サービスを停止</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
</context>
<context>
    <name>DatabaseActions</name>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>再開</translation>
    </message>
    <message>
        <source>Close %1?</source>
        <translation>%1 を閉じますか？</translation>
    </message>
    <message>
        <source>Pause %1?</source>
        <translation>%1 を一時停止しますか？</translation>
    </message>
    <message>
        <source>Users cannot work in it until it is resumed.</source>
        <translation>再開するまで、ユーザはこのデータベースで作業できません。</translation>
    </message>
</context>
<context>
    <name>DatabaseListView</name>
    <message>
        <source>Hosted Databases</source>
        <translation>ホスト中のデータベース</translation>
    </message>
    <message>
        <source>Send Message…</source>
        <translation>メッセージを送信…</translation>
    </message>
    <message>
        <source>Send a message to every connected client</source>
        <translation>接続中のすべてのクライアントにメッセージを送信します</translation>
    </message>
    <message>
        <source>Refresh now</source>
        <translation>今すぐ更新</translation>
    </message>
    <message>
        <source>No hosted databases.</source>
        <translation>ホスト中のデータベースはありません。</translation>
    </message>
    <message>
        <source>Working on %1</source>
        <translation>%1 を処理中</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Send Message to All Clients</source>
        <translation>すべてのクライアントにメッセージを送信</translation>
    </message>
    <message>
        <source>No command for this state</source>
        <translation>この状態で使えるコマンドはありません</translation>
    </message>
</context>
<context>
    <name>DatabaseTableModel</name>
    <message>
        <source>Commands for %1</source>
        <translation>%1 のコマンド</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>コマンド</translation>
    </message>
</context>
<context>
    <name>EventLogModel</name>
    <message>
        <source>Host: %1</source>
        <translation>ホスト：%1</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>レベル</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>イベント</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>メッセージ</translation>
    </message>
</context>
<context>
    <name>EventLogReader</name>
    <message>
        <source>The server&apos;s event log %1 does not exist. Is FileMaker Server installed in this folder, and has it started once?</source>
        <translation>サーバーのイベントログ %1 がありません。FileMaker Server はこのフォルダにインストールされていて、一度でも起動しましたか？</translation>
    </message>
    <message>
        <source>The server&apos;s event log %1 is a folder, not a file.</source>
        <translation>サーバーのイベントログ %1 はファイルではなくフォルダです。</translation>
    </message>
    <message>
        <source>Permission denied reading the server&apos;s event log %1. It belongs to the server&apos;s account and the group “%2”: add your account to that group (%3), then log out and in again.</source>
        <translation>サーバーのイベントログ %1 を読み取る権限がありません。このファイルはサーバーのアカウントとグループ「%2」が所有しています。あなたのアカウントをそのグループに追加し（%3）、ログアウトしてからもう一度ログインしてください。</translation>
    </message>
    <message>
        <source>The server&apos;s event log %1 cannot be read: %2.</source>
        <translation>サーバーのイベントログ %1 を読み取れません：%2。</translation>
    </message>
</context>
<context>
    <name>EventLogView</name>
    <message>
        <source>Server Events</source>
        <translation>サーバーイベント</translation>
    </message>
    <message>
        <source>Refresh now</source>
        <translation>今すぐ更新</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>レベル(&amp;L)：</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>レベル</translation>
    </message>
    <message>
        <source>All levels</source>
        <translation>すべてのレベル</translation>
    </message>
    <message>
        <source>Errors and warnings</source>
        <translation>エラーと警告</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>フィルタ(&amp;F)：</translation>
    </message>
    <message>
        <source>Text in any column</source>
        <translation>いずれかの列のテキスト</translation>
    </message>
    <message>
        <source>Server events</source>
        <translation>サーバーイベント</translation>
    </message>
    <message>
        <source>Reading the server&apos;s event log…</source>
        <translation>サーバーのイベントログを読み込み中…</translation>
    </message>
    <message>
        <source>The server&apos;s event log %1 holds no events yet.</source>
        <translation>サーバーのイベントログ %1 にはまだイベントがありません。</translation>
    </message>
    <message>
        <source>No events match the filter.</source>
        <translation>フィルタに一致するイベントはありません。</translation>
    </message>
    <message numerus="yes">
        <source>%1 of the newest %n lines of %2</source>
        <translation>
            <numerusform>%2 の最新 %n 行のうち %1 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The newest %n lines of %1</source>
        <translation>
            <numerusform>%1 の最新 %n 行</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HealthAnnouncer</name>
    <message>
        <source>Health problem: %1</source>
        <translation>ヘルスの問題：%1</translation>
    </message>
    <message>
        <source>Health warning: %1</source>
        <translation>ヘルスの警告：%1</translation>
    </message>
</context>
<context>
    <name>HealthItems</name>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n 分</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n 時間</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n 日</numerusform>
        </translation>
    </message>
    <message>
        <source>Disk space: checking…</source>
        <translation>ディスク容量：確認中…</translation>
    </message>
    <message>
        <source>Last backup: checking…</source>
        <translation>最新のバックアップ：確認中…</translation>
    </message>
    <message>
        <source>SSL certificate: checking…</source>
        <translation>SSL 証明書：確認中…</translation>
    </message>
    <message>
        <source>Server events: checking…</source>
        <translation>サーバーイベント：確認中…</translation>
    </message>
    <message>
        <source>Not checked yet.</source>
        <translation>まだ確認していません。</translation>
    </message>
    <message>
        <source>Disk space: unknown</source>
        <translation>ディスク容量：不明</translation>
    </message>
    <message>
        <source>%1 free (%2 %)</source>
        <translation>空き %1（%2 %）</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%2：%1</translation>
    </message>
    <message>
        <source>%1 on %2 of %3, holding %4</source>
        <translation>%2（全体 %3）：%1、%4 を含む</translation>
    </message>
    <message>
        <source>Disk %1 % free</source>
        <translation>ディスク空き %1 %</translation>
    </message>
    <message>
        <source>Disk space: %1</source>
        <translation>ディスク容量：%1</translation>
    </message>
    <message>
        <source>Warning under %1 % or %2 GB free, problem under %3 % or %4 GB.</source>
        <translation>空きが %1 % または %2 GB 未満で警告、%3 % または %4 GB 未満で問題。</translation>
    </message>
    <message>
        <source>Last backup: unknown</source>
        <translation>最新のバックアップ：不明</translation>
    </message>
    <message>
        <source>No backup found</source>
        <translation>バックアップが見つかりません</translation>
    </message>
    <message>
        <source>The backup folders hold nothing.</source>
        <translation>バックアップフォルダは空です。</translation>
    </message>
    <message>
        <source>Last backup %1 ago</source>
        <translation>最新のバックアップは %1 前</translation>
    </message>
    <message>
        <source>Backup %1 old</source>
        <translation>バックアップは %1 前</translation>
    </message>
    <message>
        <source>Newest: %1, written %2.</source>
        <translation>最新：%1（%2 に書き込み）。</translation>
    </message>
    <message numerus="yes">
        <source>Warning past %n hours</source>
        <translation>
            <numerusform>%n 時間を超えると警告</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>problem past %n hours</source>
        <translation>
            <numerusform>%n 時間を超えると問題</numerusform>
        </translation>
    </message>
    <message>
        <source>SSL certificate: unknown</source>
        <translation>SSL 証明書：不明</translation>
    </message>
    <message>
        <source>d MMMM yyyy</source>
        <translation>yyyy年M月d日</translation>
    </message>
    <message>
        <source>Certificate expired on %1</source>
        <translation>証明書は %1 に期限切れになりました</translation>
    </message>
    <message>
        <source>Certificate expired</source>
        <translation>証明書の期限切れ</translation>
    </message>
    <message numerus="yes">
        <source>Certificate valid until %1 (%n days)</source>
        <translation>
            <numerusform>証明書の有効期限 %1（あと %n 日）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Certificate expires in %n days</source>
        <translation>
            <numerusform>証明書はあと %n 日で期限切れ</numerusform>
        </translation>
    </message>
    <message>
        <source>, the server&apos;s default</source>
        <translation>、サーバーのデフォルト</translation>
    </message>
    <message>
        <source>, self-signed</source>
        <translation>、自己署名</translation>
    </message>
    <message>
        <source>Presented on 127.0.0.1:%1 for %2.</source>
        <translation>127.0.0.1:%1 で %2 に対して提示されています。</translation>
    </message>
    <message>
        <source>Browsers and clients do not trust it without being told to.</source>
        <translation>ブラウザやクライアントは、明示的に指定しない限りこの証明書を信頼しません。</translation>
    </message>
    <message numerus="yes">
        <source>Warning under %n days left</source>
        <translation>
            <numerusform>残り %n 日未満で警告</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>problem under %n days</source>
        <translation>
            <numerusform>%n 日未満で問題</numerusform>
        </translation>
    </message>
    <message>
        <source>Server events: unknown</source>
        <translation>サーバーイベント：不明</translation>
    </message>
    <message>
        <source>Server events: no errors or warnings in 24 hours</source>
        <translation>サーバーイベント：24 時間以内にエラーや警告はありません</translation>
    </message>
    <message>
        <source>Server events: %1, %2 in 24 hours</source>
        <translation>サーバーイベント：24 時間以内に %1、%2</translation>
    </message>
    <message numerus="yes">
        <source>%n errors</source>
        <translation>
            <numerusform>エラー %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warnings</source>
        <translation>
            <numerusform>警告 %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n server errors</source>
        <translation>
            <numerusform>サーバーエラー %n 件</numerusform>
        </translation>
    </message>
    <message>
        <source>Error and Warning lines of the server&apos;s Event.log in the last 24 hours.</source>
        <translation>過去 24 時間のサーバーの Event.log にある Error 行と Warning 行。</translation>
    </message>
</context>
<context>
    <name>HealthPresentation</name>
    <message>
        <source>Fine</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>問題</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
</context>
<context>
    <name>HealthReadings</name>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 がありません。</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 はフォルダではありません。</translation>
    </message>
    <message>
        <source>%1 cannot be read: permission denied. Ask for your account to be added to the group that owns it.</source>
        <translation>%1 を読み取れません：権限がありません。所有グループにあなたのアカウントを追加するよう依頼してください。</translation>
    </message>
    <message>
        <source>The volume of %1 cannot be read.</source>
        <translation>%1 のボリュームを読み取れません。</translation>
    </message>
</context>
<context>
    <name>HealthSection</name>
    <message>
        <source>Health</source>
        <translation>ヘルス</translation>
    </message>
    <message>
        <source>Check health now</source>
        <translation>今すぐヘルスを確認</translation>
    </message>
    <message>
        <source>Read disk space, backups, certificate and events again now</source>
        <translation>ディスク容量、バックアップ、証明書、イベントを今すぐ読み直します</translation>
    </message>
    <message>
        <source>Server events</source>
        <translation>サーバーイベント</translation>
    </message>
    <message>
        <source>Show the server&apos;s events</source>
        <translation>サーバーのイベントを表示</translation>
    </message>
    <message>
        <source>Schedules…</source>
        <translation>スケジュール…</translation>
    </message>
    <message>
        <source>Show the server&apos;s schedules</source>
        <translation>サーバーのスケジュールを表示</translation>
    </message>
</context>
<context>
    <name>LogCard</name>
    <message>
        <source>Log</source>
        <translation>ログ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>End the command that is running</source>
        <translation>実行中のコマンドを終了します</translation>
    </message>
    <message>
        <source>Succeeded</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
</context>
<context>
    <name>LogView</name>
    <message>
        <source>Log</source>
        <translation>ログ</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source> (simulated server)</source>
        <translation>（シミュレートされたサーバー）</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>%1 について</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>%1 を終了</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>アップデートを確認…</translation>
    </message>
    <message>
        <source>&amp;Server</source>
        <translation>サーバー(&amp;S)</translation>
    </message>
    <message>
        <source>Server &amp;Events…</source>
        <translation>サーバーイベント(&amp;E)…</translation>
    </message>
    <message>
        <source>Schedules…</source>
        <translation>スケジュール…</translation>
    </message>
</context>
<context>
    <name>MenuDelegate</name>
    <message>
        <source>Settings…</source>
        <translation>設定…</translation>
    </message>
</context>
<context>
    <name>NetworkFailureText</name>
    <message>
        <source>The request timed out.</source>
        <translation>要求がタイムアウトしました。</translation>
    </message>
</context>
<context>
    <name>OnDemandModule</name>
    <message>
        <source>%1 is missing</source>
        <translation>%1 がありません</translation>
    </message>
    <message>
        <source>%1 belongs to another version of Vantorel</source>
        <translation>%1 は別のバージョンの Vantorel のものです</translation>
    </message>
    <message>
        <source>%1 was not found</source>
        <translation>%1 が見つかりません</translation>
    </message>
    <message>
        <source>The part of Vantorel that reaches the keyring and the network could not be loaded: %1. Reinstall Vantorel.</source>
        <translation>キーリングとネットワークにアクセスする Vantorel の部分を読み込めませんでした: %1。Vantorel を再インストールしてください。</translation>
    </message>
</context>
<context>
    <name>OwnCommand</name>
    <message>
        <source>Start Database Server</source>
        <translation>Database Server を開始</translation>
    </message>
    <message>
        <source>Stop Database Server</source>
        <translation>Database Server を停止</translation>
    </message>
    <message>
        <source>Restart Database Server</source>
        <translation>Database Server を再起動</translation>
    </message>
    <message>
        <source>Start Server Service</source>
        <translation>サーバーサービスを開始</translation>
    </message>
    <message>
        <source>Stop Server Service</source>
        <translation>サーバーサービスを停止</translation>
    </message>
</context>
<context>
    <name>PasswordField</name>
    <message>
        <source>Hide password</source>
        <translation>パスワードを隠す</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>パスワードを表示</translation>
    </message>
</context>
<context>
    <name>PendingAction</name>
    <message>
        <source>Stop FileMaker Server?</source>
        <translation>FileMaker Server を停止しますか？</translation>
    </message>
    <message>
        <source>All connected clients will be disconnected.</source>
        <translation>接続中のすべてのクライアントの接続が解除されます。</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Restart FileMaker Server?</source>
        <translation>FileMaker Server を再起動しますか？</translation>
    </message>
    <message>
        <source>The Database Server will stop and then start again, disconnecting all clients.</source>
        <translation>Database Server が停止してから再び開始し、すべてのクライアントの接続が解除されます。</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>再起動</translation>
    </message>
    <message>
        <source>This stops the entire FileMaker Server background service, not just the Database Server. Admin authentication will be required.</source>
        <translation>Database Server だけでなく、FileMaker Server のバックグラウンドサービス全体が停止します。管理者の認証が必要です。</translation>
    </message>
    <message>
        <source>Stop Service</source>
        <translation>サービスを停止</translation>
    </message>
    <message>
        <source>Stop the FileMaker Server service?</source>
        <translation>FileMaker Server サービスを停止しますか？</translation>
    </message>
</context>
<context>
    <name>ProcessListView</name>
    <message>
        <source>Server Processes</source>
        <translation>サーバープロセス</translation>
    </message>
    <message>
        <source>Refresh now</source>
        <translation>今すぐ更新</translation>
    </message>
</context>
<context>
    <name>ProcessRow</name>
    <message>
        <source>Auto-restart</source>
        <translation>自動再起動</translation>
    </message>
    <message>
        <source>Restart this process automatically if it stops unexpectedly</source>
        <translation>このプロセスが予期せず停止したときに自動的に再起動します</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>再起動</translation>
    </message>
    <message>
        <source>%1: working</source>
        <translation>%1：処理中</translation>
    </message>
    <message>
        <source>Auto-restart %1</source>
        <translation>%1 の自動再起動</translation>
    </message>
</context>
<context>
    <name>ProcessRowState</name>
    <message>
        <source>Status unavailable</source>
        <translation>状態を取得できません</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>実行中</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>停止中</translation>
    </message>
    <message>
        <source>The Admin Console, and fmsadmin commands that need it (such as the client list in this app), may be unavailable until the Admin Server is running again.</source>
        <translation>Admin Server が再び実行されるまで、Admin Console と、それを必要とする fmsadmin コマンド（このアプリのクライアント一覧など）は使用できない場合があります。</translation>
    </message>
    <message>
        <source>Services that depend on it are unavailable until it is running again.</source>
        <translation>このプロセスが再び実行されるまで、依存するサービスは使用できません。</translation>
    </message>
    <message>
        <source>Stop %1?</source>
        <translation>%1 を停止しますか？</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Restart %1?</source>
        <translation>%1 を再起動しますか？</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>再起動</translation>
    </message>
</context>
<context>
    <name>ProcessRunner</name>
    <message>
        <source>Failed to launch %1: %2</source>
        <translation>%1 を起動できませんでした：%2</translation>
    </message>
    <message>
        <source>the program is quitting</source>
        <translation>プログラムを終了しています</translation>
    </message>
    <message>
        <source>No answer in %1 s</source>
        <translation>%1 秒以内に応答がありません</translation>
    </message>
    <message>
        <source>The exit status of %1 could not be read, so it counts as a failure.</source>
        <translation>%1 の終了ステータスを読み取れなかったため、失敗として扱います。</translation>
    </message>
    <message>
        <source>… output cut after 16 MiB</source>
        <translation>… 出力は 16 MiB で打ち切られました</translation>
    </message>
    <message>
        <source>the user name or password contains a line break</source>
        <translation>ユーザ名またはパスワードに改行が含まれています</translation>
    </message>
</context>
<context>
    <name>RunningCommandBar</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>End the command that is running</source>
        <translation>実行中のコマンドを終了します</translation>
    </message>
    <message>
        <source>Working… %1</source>
        <translation>処理中… %1</translation>
    </message>
</context>
<context>
    <name>ScheduleListView</name>
    <message>
        <source>Schedules</source>
        <translation>スケジュール</translation>
    </message>
    <message>
        <source>Refresh now</source>
        <translation>今すぐ更新</translation>
    </message>
    <message>
        <source>Run Now…</source>
        <translation>今すぐ実行…</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>有効にする</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>無効にする</translation>
    </message>
    <message>
        <source>No schedules.</source>
        <translation>スケジュールはありません。</translation>
    </message>
    <message>
        <source>Run Now</source>
        <translation>今すぐ実行</translation>
    </message>
    <message>
        <source>Run %1 now</source>
        <translation>%1 を今すぐ実行</translation>
    </message>
    <message>
        <source>Enable %1</source>
        <translation>%1 を有効にする</translation>
    </message>
    <message>
        <source>Disable %1</source>
        <translation>%1 を無効にする</translation>
    </message>
    <message>
        <source>Run “%1” now?</source>
        <translation>「%1」を今すぐ実行しますか？</translation>
    </message>
    <message>
        <source>The server runs the schedule at once, whatever its next time is.</source>
        <translation>次回の予定に関係なく、サーバーはこのスケジュールをただちに実行します。</translation>
    </message>
</context>
<context>
    <name>SendMessageDialog</name>
    <message>
        <source>Message</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>送信</translation>
    </message>
</context>
<context>
    <name>ServerController</name>
    <message>
        <source>Ready.</source>
        <translation>準備完了。</translation>
    </message>
    <message>
        <source>The password could not be read from the %1. Unlock it, or enter the password in Settings.</source>
        <translation>%1 からパスワードを読み取れませんでした。ロックを解除するか、設定でパスワードを入力してください。</translation>
    </message>
    <message>
        <source>Client disconnected.</source>
        <translation>クライアントの接続を解除しました。</translation>
    </message>
    <message>
        <source>Failed to disconnect client.</source>
        <translation>クライアントの接続を解除できませんでした。</translation>
    </message>
    <message>
        <source>Stop %1: done.</source>
        <translation>%1 を停止：完了。</translation>
    </message>
    <message>
        <source>Stop %1 failed: %2</source>
        <translation>%1 を停止できませんでした：%2</translation>
    </message>
    <message>
        <source>Restart %1: done.</source>
        <translation>%1 を再起動：完了。</translation>
    </message>
    <message>
        <source>Restart %1 failed: %2</source>
        <translation>%1 を再起動できませんでした：%2</translation>
    </message>
    <message>
        <source>Start %1: done.</source>
        <translation>%1 を開始：完了。</translation>
    </message>
    <message>
        <source>Start %1 failed: %2</source>
        <translation>%1 を開始できませんでした：%2</translation>
    </message>
    <message>
        <source>%1: already running.</source>
        <translation>%1：すでに実行中です。</translation>
    </message>
    <message>
        <source>Could not read auto-restart setting: %1</source>
        <translation>自動再起動の設定を読み取れませんでした：%1</translation>
    </message>
    <message>
        <source>Auto-restart for %1: on.</source>
        <translation>%1 の自動再起動：オン。</translation>
    </message>
    <message>
        <source>Auto-restart for %1: off.</source>
        <translation>%1 の自動再起動：オフ。</translation>
    </message>
    <message>
        <source>Setting auto-restart for %1 failed: %2</source>
        <translation>%1 の自動再起動を設定できませんでした：%2</translation>
    </message>
    <message>
        <source>Running: %1 ...</source>
        <translation>実行中：%1 ...</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>キャンセルしました。</translation>
    </message>
    <message numerus="yes">
        <source>Cancelled after %n seconds.</source>
        <translation>
            <numerusform>%n 秒後にキャンセルしました。</numerusform>
        </translation>
    </message>
    <message>
        <source>It runs as administrator and cannot be cancelled from here. Still waiting for it to finish.</source>
        <translation>管理者として実行されているため、ここからはキャンセルできません。終了を待っています。</translation>
    </message>
    <message>
        <source>Cancelled while waiting for the password. Nothing was run.</source>
        <translation>パスワードの待機中にキャンセルしました。何も実行されていません。</translation>
    </message>
    <message>
        <source>Waiting for the password from the keyring…</source>
        <translation>キーリングからのパスワードを待機中…</translation>
    </message>
    <message>
        <source>The keyring did not answer within a minute, so the command did not run. Unlock the keyring or enter the password in Settings, then try again.</source>
        <translation>キーリングが 1 分以内に応答しなかったため、コマンドは実行されませんでした。キーリングのロックを解除するか、設定でパスワードを入力してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Stop %1</source>
        <translation>%1 を停止</translation>
    </message>
    <message>
        <source>Restart %1</source>
        <translation>%1 を再起動</translation>
    </message>
    <message>
        <source>Start %1</source>
        <translation>%1 を開始</translation>
    </message>
    <message>
        <source>Auto-restart for %1</source>
        <translation>%1 の自動再起動</translation>
    </message>
    <message numerus="yes">
        <source>Cancelled after %n s.</source>
        <translation>
            <numerusform>%n 秒後にキャンセルしました。</numerusform>
        </translation>
    </message>
    <message>
        <source>The server&apos;s status cannot be checked: %1</source>
        <translation>サーバーの状態を確認できません：%1</translation>
    </message>
</context>
<context>
    <name>SettingsGeneralTab</name>
    <message>
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Takes effect when Vantorel next starts.</source>
        <translation>次回 Vantorel を起動したときに反映されます。</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>外観</translation>
    </message>
    <message>
        <source>Automatically check for updates on launch</source>
        <translation>起動時にアップデートを自動的に確認</translation>
    </message>
</context>
<context>
    <name>SettingsHealthTab</name>
    <message>
        <source> GB</source>
        <translation> GB</translation>
    </message>
    <message>
        <source> hours</source>
        <translation> 時間</translation>
    </message>
    <message>
        <source> days</source>
        <translation> 日</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>選択…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Disk warning under percent free</source>
        <translation>ディスク警告（空き率）</translation>
    </message>
    <message>
        <source>Disk warning under gigabytes free</source>
        <translation>ディスク警告（空き GB）</translation>
    </message>
    <message>
        <source>Disk problem under percent free</source>
        <translation>ディスクの問題（空き率）</translation>
    </message>
    <message>
        <source>Disk problem under gigabytes free</source>
        <translation>ディスクの問題（空き GB）</translation>
    </message>
    <message>
        <source>Backup warning after hours</source>
        <translation>バックアップ警告（経過時間）</translation>
    </message>
    <message>
        <source>Backup problem after hours</source>
        <translation>バックアップの問題（経過時間）</translation>
    </message>
    <message>
        <source>Certificate warning under days left</source>
        <translation>証明書警告（残り日数）</translation>
    </message>
    <message>
        <source>Certificate problem under days left</source>
        <translation>証明書の問題（残り日数）</translation>
    </message>
    <message>
        <source>HTTPS port</source>
        <translation>HTTPS ポート</translation>
    </message>
    <message>
        <source>Additional backup folders</source>
        <translation>追加のバックアップフォルダ</translation>
    </message>
    <message>
        <source>Folder path</source>
        <translation>フォルダのパス</translation>
    </message>
    <message>
        <source>New backup folder</source>
        <translation>新しいバックアップフォルダ</translation>
    </message>
    <message>
        <source>or</source>
        <translation>または</translation>
    </message>
    <message>
        <source>Disk warning under:</source>
        <translation>ディスク警告の基準：</translation>
    </message>
    <message>
        <source>Disk problem under:</source>
        <translation>ディスクの問題の基準：</translation>
    </message>
    <message>
        <source>Backup warning after:</source>
        <translation>バックアップ警告の基準：</translation>
    </message>
    <message>
        <source>Backup problem after:</source>
        <translation>バックアップの問題の基準：</translation>
    </message>
    <message>
        <source>Certificate warning under:</source>
        <translation>証明書警告の基準：</translation>
    </message>
    <message>
        <source>Certificate problem under:</source>
        <translation>証明書の問題の基準：</translation>
    </message>
    <message>
        <source>HTTPS port on this machine:</source>
        <translation>このマシンの HTTPS ポート：</translation>
    </message>
    <message>
        <source>Backup folders besides %1:</source>
        <translation>%1 以外のバックアップフォルダ：</translation>
    </message>
    <message>
        <source>Choose a Backup Folder</source>
        <translation>バックアップフォルダを選択</translation>
    </message>
</context>
<context>
    <name>SettingsOptionsTab</name>
    <message>
        <source>Force disconnect clients immediately when stopping or restarting</source>
        <translation>停止または再起動時にクライアントの接続をただちに強制解除</translation>
    </message>
    <message>
        <source>Keep running in the system tray when the window is closed</source>
        <translation>ウインドウを閉じてもシステムトレイで実行を続ける</translation>
    </message>
    <message>
        <source>Notify me when the server&apos;s status changes</source>
        <translation>サーバーの状態が変わったら通知する</translation>
    </message>
    <message>
        <source>Message sent to clients when disconnected:</source>
        <translation>接続解除時にクライアントに送信するメッセージ：</translation>
    </message>
</context>
<context>
    <name>SettingsServerTab</name>
    <message>
        <source>Use</source>
        <translation>使用</translation>
    </message>
    <message>
        <source>Path to fmsadmin</source>
        <translation>fmsadmin のパス</translation>
    </message>
    <message>
        <source>Admin Console Credentials</source>
        <translation>Admin Console の資格情報</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>ユーザ名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Default: %1</source>
        <translation>デフォルト：%1</translation>
    </message>
    <message>
        <source>The %1 is not available, so the password is kept only until the program quits.</source>
        <translation>%1 を利用できないため、パスワードはプログラムを終了するまでしか保持されません。</translation>
    </message>
    <message>
        <source>Stored securely in the %1.</source>
        <translation>%1 に安全に保存されています。</translation>
    </message>
    <message>
        <source>Pass the password on the command line (other users of this computer can see it)</source>
        <translation>コマンドラインでパスワードを渡す（このコンピュータの他のユーザから見えます）</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>サーバー</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>These settings cannot be saved, so changes last only until the program quits.</source>
        <translation>この設定は保存できないため、変更はプログラムを終了するまでしか有効になりません。</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>ヘルス</translation>
    </message>
</context>
<context>
    <name>SheetStyles</name>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
</context>
<context>
    <name>StatusAnnouncer</name>
    <message>
        <source>FileMaker Server is running again</source>
        <translation>FileMaker Server が再び実行中です</translation>
    </message>
    <message>
        <source>FileMaker Server stopped</source>
        <translation>FileMaker Server が停止しました</translation>
    </message>
    <message>
        <source>The FileMaker Server service is offline</source>
        <translation>FileMaker Server サービスがオフラインです</translation>
    </message>
    <message>
        <source>%1: done.</source>
        <translation>%1：完了。</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1（%2）</translation>
    </message>
</context>
<context>
    <name>StatusPresentation</name>
    <message>
        <source>Running</source>
        <translation>実行中</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>停止中</translation>
    </message>
    <message>
        <source>Service Offline</source>
        <translation>サービスオフライン</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>Clients and databases are shown while the server is running</source>
        <translation>サーバーの実行中はクライアントとデータベースが表示されます</translation>
    </message>
    <message>
        <source>Set admin credentials in Settings to see clients and databases</source>
        <translation>クライアントとデータベースを表示するには、設定で管理者の資格情報を入力してください</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>取得できません</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>確認中…</translation>
    </message>
    <message numerus="yes">
        <source>%n hosted databases</source>
        <translation>
            <numerusform>データベース %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n connected clients</source>
        <translation>
            <numerusform>クライアント %n 件</numerusform>
        </translation>
    </message>
    <message>
        <source>Checked %1</source>
        <translation>確認 %1</translation>
    </message>
</context>
<context>
    <name>StatusSection</name>
    <message>
        <source>Refresh status</source>
        <translation>状態を更新</translation>
    </message>
    <message>
        <source>Check the server&apos;s status now</source>
        <translation>サーバーの状態を今すぐ確認します</translation>
    </message>
    <message>
        <source>Connected clients</source>
        <translation>接続中のクライアント</translation>
    </message>
    <message>
        <source>Show the connected clients</source>
        <translation>接続中のクライアントを表示します</translation>
    </message>
    <message>
        <source>Hosted databases</source>
        <translation>ホスト中のデータベース</translation>
    </message>
    <message>
        <source>Show the hosted databases</source>
        <translation>ホスト中のデータベースを表示します</translation>
    </message>
</context>
<context>
    <name>StatusTrayIcon</name>
    <message>
        <source>Show %1</source>
        <translation>%1 を表示</translation>
    </message>
    <message>
        <source>Start Database Server</source>
        <translation>Database Server を開始</translation>
    </message>
    <message>
        <source>Stop Database Server</source>
        <translation>Database Server を停止</translation>
    </message>
    <message>
        <source>Restart Database Server</source>
        <translation>Database Server を再起動</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>%1 を終了</translation>
    </message>
</context>
<context>
    <name>TerminalDialogue</name>
    <message>
        <source>Authentication failed: the Admin Console name or password was refused.</source>
        <translation>認証に失敗しました：Admin Console の名前またはパスワードが拒否されました。</translation>
    </message>
</context>
<context>
    <name>TrayTexts</name>
    <message>
        <source>%1 on %2</source>
        <translation>%1（%2）</translation>
    </message>
    <message numerus="yes">
        <source>%n connected clients</source>
        <translation>
            <numerusform>接続中のクライアント %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hosted databases</source>
        <translation>
            <numerusform>ホスト中のデータベース %n 件</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UpdateCheckView</name>
    <message>
        <source>Software Update</source>
        <translation>ソフトウェア・アップデート</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>アップデートを確認中…</translation>
    </message>
    <message>
        <source>You&apos;re Up to Date</source>
        <translation>Vantorel は最新です</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>アップデートがあります</translation>
    </message>
    <message>
        <source>Couldn&apos;t Check for Updates</source>
        <translation>アップデートを確認できませんでした</translation>
    </message>
    <message>
        <source>Downloading Update…</source>
        <translation>アップデートをダウンロード中…</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>ダウンロードの進行状況</translation>
    </message>
    <message>
        <source>Download Complete</source>
        <translation>ダウンロード完了</translation>
    </message>
</context>
<context>
    <name>UpdateChecker</name>
    <message>
        <source>The address of the update information is not an HTTPS address.</source>
        <translation>アップデート情報のアドレスが HTTPS アドレスではありません。</translation>
    </message>
    <message>
        <source>Invalid download link.</source>
        <translation>ダウンロードリンクが無効です。</translation>
    </message>
    <message>
        <source>Save Update</source>
        <translation>アップデートを保存</translation>
    </message>
</context>
<context>
    <name>UpdateDownload</name>
    <message>
        <source>Could not save the downloaded file: %1</source>
        <translation>ダウンロードしたファイルを保存できませんでした：%1</translation>
    </message>
</context>
<context>
    <name>UpdateSheetContent</name>
    <message>
        <source>Later</source>
        <translation>後で</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Download and Install</source>
        <translation>ダウンロードしてインストール</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Vantorel %1 is the latest version.</source>
        <translation>Vantorel %1 は最新バージョンです。</translation>
    </message>
    <message>
        <source>Version %1 (%2)</source>
        <translation>バージョン %1（%2）</translation>
    </message>
</context>
<context>
    <name>VersionInfoDecoding</name>
    <message>
        <source>&quot;%1&quot; is not a string</source>
        <translation>“%1” が文字列ではありません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number</source>
        <translation>“%1” が数値ではありません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number</source>
        <translation>“%1” が整数ではありません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is out of range</source>
        <translation>“%1” が範囲外です</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a list</source>
        <translation>“%1” がリストではありません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has an entry that is not a string (entry %2)</source>
        <translation>“%1” に文字列でない項目があります（項目 %2）</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an object</source>
        <translation>“%1” がオブジェクトではありません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is missing</source>
        <translation>“%1” がありません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is null</source>
        <translation>“%1” が null です</translation>
    </message>
    <message>
        <source>The update information could not be read: %1.</source>
        <translation>アップデート情報を読み取れませんでした：%1。</translation>
    </message>
    <message>
        <source>it is not valid JSON (%1 at offset %2)</source>
        <translation>有効な JSON ではありません（位置 %2 で %1）</translation>
    </message>
    <message>
        <source>it is not a JSON object</source>
        <translation>JSON オブジェクトではありません</translation>
    </message>
</context>
</TS>
