<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="ja">
<context>
    <name>AlarmClock</name>
    <message>
        <source>%1 に鳴る予定でした (%2 のタイマー)</source>
        <translation>%1에 울릴 예정이었습니다 (%2 타이머)</translation>
    </message>
    <message>
        <source>%1 のタイマー</source>
        <translation>%1 타이머</translation>
    </message>
    <message>
        <source>このコンピューターの時刻</source>
        <translation>이 컴퓨터의 시각</translation>
    </message>
    <message>
        <source>%1 に鳴る予定でした (%2)</source>
        <translation>%1에 울릴 예정이었습니다 (%2)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>「%1」という名前のタイマーはありません</source>
        <translation>&apos;%1&apos;(이)라는 이름의 타이머가 없습니다</translation>
    </message>
</context>
<context>
    <name>FaceDescription</name>
    <message>
        <source>%1 %2/%3/%4(%5) %6:%7</source>
        <extracomment>The face in short: the zone&apos;s mark (or the place), year, month, day, short weekday, hour and minute.</extracomment>
        <translation>%1 %2. %3. %4. (%5) %6:%7</translation>
    </message>
    <message>
        <source>ゾーン%1</source>
        <extracomment>A zone by its mark, where the time is told.</extracomment>
        <translation>시간대 %1</translation>
    </message>
    <message>
        <source>%1 (%2) </source>
        <extracomment>A place and its time zone, where the time is told.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1%2時間%3分</source>
        <extracomment>How far the previewed moment lies from now: the sign (+ or -), hours and minutes.</extracomment>
        <translation>%1%2시간 %3분</translation>
    </message>
    <message>
        <source>プレビュー: %1:%2 (%3) %4</source>
        <extracomment>A face that shows another moment than now: its time of day, where, and how far it lies from now.</extracomment>
        <translation>미리 보기: %1:%2 (%3) %4</translation>
    </message>
    <message>
        <source>%1の時刻 %2 %3時%4分</source>
        <extracomment>The face in words: where (a zone or a place), the date in full (as the language writes it), hour and minute.</extracomment>
        <translation>%1의 시각: %2 %3시 %4분</translation>
    </message>
</context>
<context>
    <name>MessageWindow</name>
    <message>
        <source>簡易タイマーからのメッセージ</source>
        <translation>간편 타이머의 메시지</translation>
    </message>
    <message>
        <source>メッセージ</source>
        <translation>메시지</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>使用法及び時計配置</source>
        <translation>사용법 및 시계 위치</translation>
    </message>
    <message>
        <source>今から</source>
        <extracomment>Shown in a space 49 pixels wide.</extracomment>
        <translation>앞으로</translation>
    </message>
    <message>
        <source>時間</source>
        <extracomment>Shown in a space 33 pixels wide.</extracomment>
        <translation>시간</translation>
    </message>
    <message>
        <source>分後に</source>
        <extracomment>Shown in a space 49 pixels wide.</extracomment>
        <translation>분 후</translation>
    </message>
    <message>
        <source>時間を減らす</source>
        <translation>시간 줄이기</translation>
    </message>
    <message>
        <source>時間を増やす</source>
        <translation>시간 늘리기</translation>
    </message>
    <message>
        <source>分を減らす</source>
        <translation>분 줄이기</translation>
    </message>
    <message>
        <source>分を増やす</source>
        <translation>분 늘리기</translation>
    </message>
    <message>
        <source>アラーム音を鳴らす</source>
        <translation>알람음 울리기</translation>
    </message>
    <message>
        <source>MSGを表示する</source>
        <translation>메시지 표시</translation>
    </message>
    <message>
        <source>MSG:</source>
        <translation>MSG:</translation>
    </message>
    <message>
        <source>停止中</source>
        <extracomment>Shown in a space 43 pixels wide.</extracomment>
        <translation>정지</translation>
    </message>
    <message>
        <source>使用法</source>
        <translation>사용법</translation>
    </message>
    <message>
        <source>      ［ほしまるの世界時計の使用法］

１．時計の操作
&#x3000; 時計の下方にあるＥ,Ｓ,Ｇ,Ｓ,Ｊ,Ａ,Ｈ,Ｗ,Ｅの印を
 マウスで左クリックすることにより対応 した各国の標準
 時が表示されます。
&#x3000; インターネットの利用を主目的に作りましたので選択
 地域に偏りがあるのはご容赦下さい。

２．時計の配置
&#x3000; この下にある４つのボタンを押下することにより上下
 左右の隅に時計を配置できます。
&#x3000; 好みの位置に配置したい場合は時計の上をマウスの
 左ボタンでダブルクリックしてタイトルバーを表示させ、
 タイトルバーをドラッグして下さい。
&#x3000; 再度、時計の上をダブルクリックすることによりタイ
 トルバーは隠れます。

３．簡易タイマーの設定
 &#x3000;希望の時間と分を選択して下さい。
 &#x3000;「アラームを鳴らす」と「ＭＳＧを表示する」の該当
 ボックスをマウスでクリックして下さい。
 &#x3000;設定ボタンを押下した時点からタイマーが動作します。
 &#x3000;タイマーがﾞ動作中の時は、時計の右下にある環境設定
 ボタンの中央が黒くなります。
 &#x3000;「ＭＳＧを表示する」を選択した場合、ＭＳＧ欄に
 表示させたいメッセージを入力できます。

４．その他
&#x3000; この世界時計は各国のサマータイム等の生活時間は
 考慮しておりません。
&#x3000; 個人の責任において注意してご使用下さい。</source>
        <translation>    [호시마루의 세계 시계 사용법]

1. 시계 조작
   시계 아래쪽의 E, S, G, S, J, A, H, W, E 표시를
 마우스 왼쪽 단추로 누르면 해당 나라의 표준시가
 표시됩니다.
   인터넷 이용을 주목적으로 만들었으므로 선택한
 지역이 치우친 점은 양해해 주십시오.

2. 시계 배치
   아래의 네 단추를 누르면 시계를 화면의 왼쪽 위,
 오른쪽 위, 왼쪽 아래, 오른쪽 아래 구석에 둘 수
 있습니다.
   원하는 곳에 두려면 시계 위를 마우스 왼쪽 단추로
 두 번 눌러 제목 표시줄을 표시한 다음 제목
 표시줄을 끌어 옮기십시오.
   시계 위를 다시 두 번 누르면 제목 표시줄이
 숨겨집니다.

3. 간편 타이머 설정
   원하는 시간과 분을 선택하십시오.
   &apos;알람음 울리기&apos;와 &apos;메시지 표시&apos; 중 원하는
 상자를 마우스로 누르십시오.
   &apos;설정&apos; 단추를 누른 때부터 타이머가 작동합니다.
   타이머가 작동하는 동안에는 시계 오른쪽 아래에
 있는 설정 단추의 가운데가 검게 됩니다.
   &apos;메시지 표시&apos;를 선택하면 &apos;MSG&apos; 칸에 표시할
 메시지를 입력할 수 있습니다.

4. 그 밖의 사항
   이 세계 시계는 각 나라의 서머타임 등 생활
 시간을 고려하지 않습니다.
   사용자 책임 아래 주의해서 사용하십시오.</translation>
    </message>
    <message>
        <source>時計終了</source>
        <extracomment>Shown in a space 58 pixels wide.</extracomment>
        <translation>종료</translation>
    </message>
    <message>
        <source>ＯＫ</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>時計配置</source>
        <translation>시계 위치</translation>
    </message>
    <message>
        <source>左上</source>
        <translation>왼쪽 위</translation>
    </message>
    <message>
        <source>右上</source>
        <translation>오른쪽 위</translation>
    </message>
    <message>
        <source>左下</source>
        <translation>왼쪽 아래</translation>
    </message>
    <message>
        <source>右下</source>
        <translation>오른쪽 아래</translation>
    </message>
    <message>
        <source>簡易タイマー</source>
        <translation>간편 타이머</translation>
    </message>
    <message>
        <source>時間</source>
        <comment>the hours field&apos;s name</comment>
        <translation>시간</translation>
    </message>
    <message>
        <source>分後に</source>
        <comment>the minutes field&apos;s name</comment>
        <translation>분</translation>
    </message>
    <message>
        <source>MSG</source>
        <translation>메시지</translation>
    </message>
    <message>
        <source>じっちゃんの名にかけて時間だよ～！</source>
        <translation>할아버지의 이름을 걸고, 시간이야!</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>左上</source>
        <comment>corner button</comment>
        <extracomment>The caption of a button 41 pixels wide: a word, or an arrow to the corner, that fits.</extracomment>
        <translation>⬉</translation>
    </message>
    <message>
        <source>右上</source>
        <comment>corner button</comment>
        <extracomment>The caption of a button 41 pixels wide: a word, or an arrow to the corner, that fits.</extracomment>
        <translation>⬈</translation>
    </message>
    <message>
        <source>左下</source>
        <comment>corner button</comment>
        <extracomment>The caption of a button 41 pixels wide: a word, or an arrow to the corner, that fits.</extracomment>
        <translation>⬋</translation>
    </message>
    <message>
        <source>右下</source>
        <comment>corner button</comment>
        <extracomment>The caption of a button 41 pixels wide: a word, or an arrow to the corner, that fits.</extracomment>
        <translation>⬊</translation>
    </message>
</context>
<context>
    <name>app::ClockApplication</name>
    <message>
        <source>時計終了(&amp;Q)</source>
        <translation>시계 끝내기(&amp;Q)</translation>
    </message>
</context>
<context>
    <name>app::CommandLine</name>
    <message>
        <source>不明なオプション &apos;%1&apos;</source>
        <translation>알 수 없는 옵션 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>予期しない引数 &apos;%1&apos;</source>
        <translation>예상하지 못한 인수 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>詳しくは &apos;%1 --help&apos; を実行してください。</source>
        <translation>자세한 정보는 &apos;%1 --help&apos;를 실행하십시오.</translation>
    </message>
    <message>
        <source>動いている時計はありません</source>
        <translation>실행 중인 시계가 없습니다</translation>
    </message>
    <message>
        <source>動いている時計が応答しません</source>
        <translation>실행 중인 시계가 응답하지 않습니다</translation>
    </message>
    <message>
        <source>オプション &apos;%1&apos; に値がありません</source>
        <translation>옵션 &apos;%1&apos;에 값이 필요합니다</translation>
    </message>
    <message>
        <source>スキン &apos;%1&apos; が見つかりません</source>
        <translation>스킨 &apos;%1&apos;을(를) 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>--timer の &apos;%1&apos; は時間の長さではありません (例: 25m、1h30m、90s、0:04:00)</source>
        <translation>--timer: &apos;%1&apos;은(는) 시간 길이가 아닙니다 (예: 25m, 1h30m, 90s, 0:04:00)</translation>
    </message>
    <message>
        <source>--alarm の &apos;%1&apos; は HH:MM の時刻ではありません</source>
        <translation>--alarm: &apos;%1&apos;은(는) HH:MM 형식의 시각이 아닙니다</translation>
    </message>
    <message>
        <source>--place の &apos;%1&apos; はタイムゾーンの ID でも local でもありません</source>
        <translation>--place: &apos;%1&apos;은(는) 시간대 ID도 local도 아닙니다</translation>
    </message>
    <message>
        <source>--repeat の &apos;%1&apos; は曜日ではありません (例: mon-fri、sat,sun、daily)</source>
        <translation>--repeat: &apos;%1&apos;은(는) 요일 목록이 아닙니다 (예: mon-fri, sat,sun, daily)</translation>
    </message>
    <message>
        <source>%1 は --alarm と使います</source>
        <translation>%1은(는) --alarm과 함께 씁니다</translation>
    </message>
    <message>
        <source>%1 は --timer か --alarm と使います</source>
        <translation>%1은(는) --timer나 --alarm과 함께 씁니다</translation>
    </message>
    <message>
        <source>--date の &apos;%1&apos; は YYYY-MM-DD の日付ではありません</source>
        <translation>--date: &apos;%1&apos;은(는) YYYY-MM-DD 형식의 날짜가 아닙니다</translation>
    </message>
    <message>
        <source>--places の &apos;%1&apos; はタイムゾーンの ID ではありません</source>
        <translation>--places: &apos;%1&apos;은(는) 시간대 ID가 아닙니다</translation>
    </message>
    <message>
        <source>%1 は --meeting-times と使います</source>
        <translation>%1은(는) --meeting-times와 함께 씁니다</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR も代わりの一時フォルダーも使えるフォルダーではないため、動いている時計に届きません</source>
        <translation>XDG_RUNTIME_DIR도 임시 폴더의 대체 폴더도 사용할 수 없어 실행 중인 시계에 연결할 수 없습니다</translation>
    </message>
    <message>
        <source>この設定フォルダーの時計が動いていますが、2 秒以内に届きません</source>
        <translation>이 설정의 시계가 실행 중이지만 2초 안에 연결할 수 없습니다</translation>
    </message>
    <message>
        <source>動いている時計の答えを読み取れません</source>
        <translation>실행 중인 시계의 응답을 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>%1 は一度だけ指定できます</source>
        <translation>%1은(는) 한 번만 지정할 수 있습니다</translation>
    </message>
    <message>
        <source>%1 の値に制御文字があります</source>
        <translation>%1의 값에 제어 문자가 있습니다</translation>
    </message>
    <message>
        <source>--label は %1 文字までです (%2 文字あります)</source>
        <translation>--label은(는) %1자까지입니다 (이 이름은 %2자입니다)</translation>
    </message>
    <message>
        <source>設定ファイルに書き込めないため、次の起動では残りません</source>
        <translation>설정 파일에 쓸 수 없어 다음 실행 때는 남아 있지 않습니다</translation>
    </message>
    <message>
        <source>--sound の &apos;%1&apos; はサウンドテーマの音 (alarm-clock-elapsed、complete、bell、message) でも WAV、OGG、FLAC のファイルでもありません</source>
        <translation>--sound: &apos;%1&apos;은(는) 사운드 테마의 소리(alarm-clock-elapsed, complete, bell, message)도 WAV, OGG, FLAC 파일도 아닙니다</translation>
    </message>
    <message>
        <source>--sound のファイル &apos;%1&apos; が見つかりません</source>
        <translation>--sound: 파일 &apos;%1&apos;을(를) 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>--snooze の &apos;%1&apos; は 1 から 60 分までの分単位の長さではありません (例: 10m)</source>
        <translation>--snooze: &apos;%1&apos;은(는) 1분에서 60분까지의 분 단위 길이가 아닙니다 (예: 10m)</translation>
    </message>
    <message>
        <source>--give-up の &apos;%1&apos; は 1 から 30 分までの分単位の長さではありません (例: 10m)</source>
        <translation>--give-up: &apos;%1&apos;은(는) 1분에서 30분까지의 분 단위 길이가 아닙니다 (예: 10m)</translation>
    </message>
    <message>
        <source>%1 と %2 は一緒に使えません</source>
        <translation>%1은(는) %2와(과) 함께 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>使い方: sekaidokei [オプション]...
世界時計 (sekaidokei): デスクトップに置く小さな世界時計。

  --real-zones  九つのゾーンの印をロンドン、ストックホルム、ベルリン、
                シンガポール、東京、シドニー、ホノルル、ロサンゼルス、
                ニューヨークとし、その地の実際の時刻をサマータイムも含めて
                表示する (指定しないときは、各ゾーンはこのコンピューターの
                時刻に決まった時差を加えた時刻)
  --skin 場所   スキンのフォルダー、またはスキンの名前で表示し、次の起動でも
                使う (名前はユーザーのスキンとインストールされたスキンから探す)
  --timer 長さ  タイマーを始める (長さの例: 25m、1h30m、90s、0:04:00)
  --alarm HH:MM その時刻にアラームを鳴らす
  --place 場所  --alarm の時刻の場所 (America/New_York などの
                タイムゾーンの ID、または local: このコンピューターの時刻)
  --repeat 曜日 --alarm を繰り返す曜日 (例: mon-fri、sat,sun、daily。
                指定しないときは一度だけ)
  --label 名前  --timer か --alarm の名前
  --sound 音    --timer か --alarm の音: サウンドテーマの alarm-clock-elapsed
                (指定しないとき)、complete、bell、message、または WAV、OGG、
                FLAC のファイル
  --snooze 長さ --timer か --alarm の再通知までの長さ (1m から 60m、
                指定しないときは 5m)
  --give-up 長さ  --timer か --alarm が止められないまま鳴り続ける長さ
                (1m から 30m、指定しないときは 5m)
  --list        動いている時計のアラームとタイマーを一行ずつ表示する
  --pause 名前  動いている時計のその名前のタイマーを一時停止する
  --resume 名前 一時停止したその名前のタイマーを再開する
  --meeting-times  その日の全員の勤務時間が重なる時間を一行ずつ表示する
                (時計は開かない。重ならないときは no overlap と次に重なる日)
  --date YYYY-MM-DD  --meeting-times の日 (指定しないときは今日)
  --places 場所,...  --meeting-times の場所 (Asia/Tokyo,Europe/London
                などのタイムゾーンの ID。指定しないときは時計が表示する場所)
  --quit        動いている時計を終了する
  --help        この使い方を表示して終了する
  --version     バージョンを表示して終了する

時計の五つの画像 bd.bmp、flag.bmp、ns.bmp、nl.bmp、yo.bmp は、
作業フォルダー、または選んだスキンのフォルダーから読み込む。
時計がすでに動いているときは、新しい時計は開かず、その時計の
「使用法及び時計配置」を開く。
</source>
        <translation>사용법: sekaidokei [옵션]...
세계 시계 (sekaidokei): 데스크톱에 두는 작은 세계 시계.

  --real-zones  아홉 시간대 표시를 런던, 스톡홀름, 베를린, 싱가포르, 도쿄,
                시드니, 호놀룰루, 로스앤젤레스, 뉴욕으로 하고 그곳의 실제
                시각을 서머타임을 포함해 표시합니다 (지정하지 않으면 각
                시간대는 이 컴퓨터의 시각에 정해진 시차를 더한 시각)
  --skin 스킨   스킨 폴더나 스킨 이름으로 스킨을 표시하고 다음 시작에도
                사용합니다 (이름은 사용자의 스킨과 설치된 스킨에서 찾습니다)
  --timer 길이  타이머를 시작합니다 (길이 예: 25m, 1h30m, 90s, 0:04:00)
  --alarm HH:MM 그 시각에 알람을 울립니다
  --place 장소  --alarm 시각의 장소 (America/New_York 같은 시간대 ID, 또는
                local: 이 컴퓨터의 시각)
  --repeat 요일 --alarm을 반복할 요일 (예: mon-fri, sat,sun, daily. 지정하지
                않으면 한 번만)
  --label 이름  --timer나 --alarm의 이름
  --sound 소리  --timer나 --alarm의 소리: 사운드 테마의
                alarm-clock-elapsed(지정하지 않을 때), complete, bell,
                message, 또는 WAV, OGG, FLAC 파일
  --snooze 길이 --timer나 --alarm을 다시 알릴 때까지의 길이
                (1m에서 60m, 지정하지 않으면 5m)
  --give-up 길이  --timer나 --alarm이 멈추지 않은 채 울리는 길이
                (1m에서 30m, 지정하지 않으면 5m)
  --list        실행 중인 시계의 알람과 타이머를 한 줄에 하나씩 표시합니다
  --pause 이름  실행 중인 시계의 그 이름의 타이머를 일시 정지합니다
  --resume 이름 일시 정지한 그 이름의 타이머를 다시 시작합니다
  --meeting-times
                그날 모두의 근무 시간이 겹치는 시간대를 한 줄에 하나씩
                표시합니다 (시계는 열지 않습니다. 겹치지 않으면 no overlap과
                다음에 겹치는 날)
  --date YYYY-MM-DD
                --meeting-times의 날짜 (지정하지 않으면 오늘)
  --places 장소,...
                --meeting-times의 장소 (Asia/Tokyo,Europe/London 같은 시간대
                ID. 지정하지 않으면 시계가 표시하는 장소)
  --quit        실행 중인 시계를 끝냅니다
  --help        이 사용법을 표시하고 끝냅니다
  --version     버전을 표시하고 끝냅니다

시계의 다섯 그림 bd.bmp, flag.bmp, ns.bmp, nl.bmp, yo.bmp는 작업 폴더나 선택한
스킨의 폴더에서 읽습니다.
시계가 이미 실행 중이면 새 시계를 열지 않고 실행 중인 시계의 &apos;사용법 및 시계
위치&apos;를 엽니다.
</translation>
    </message>
</context>
<context>
    <name>face::PictureErrors</name>
    <message>
        <source>ﾌｧｲﾙ %1 は開けません</source>
        <translation>파일 %1을(를) 열 수 없습니다</translation>
    </message>
    <message>
        <source>ﾋﾞｯﾄﾏｯﾌﾟｲﾒｰｼﾞが不正です</source>
        <translation>비트맵 이미지가 올바르지 않습니다</translation>
    </message>
    <message>
        <source>%1 は %2 x %3 で、%4 x %5 ではありません</source>
        <translation>%1은(는) %2 x %3이며 %4 x %5이(가) 아닙니다</translation>
    </message>
    <message>
        <source>%1 は %2 x %3 で、%4 x %5 を超えています</source>
        <translation>%1은(는) %2 x %3이며 %4 x %5보다 큽니다</translation>
    </message>
</context>
<context>
    <name>model::AlarmSettings</name>
    <message>
        <source>%1=%2 は true か false の値ではないため「%3」とします</source>
        <translation>%1=%2은(는) true나 false가 아니므로 &apos;%3&apos;(으)로 합니다</translation>
    </message>
    <message>
        <source>[%1] の Time、Place か Due が使えないため、このアラームは使いません</source>
        <translation>[%1]의 Time, Place 또는 Due를 쓸 수 없어 이 알람을 사용하지 않습니다</translation>
    </message>
    <message>
        <source>%1=%2 は曜日ではないため「once」とします</source>
        <translation>%1=%2은(는) 요일이 아니므로 &apos;once&apos;로 합니다</translation>
    </message>
    <message>
        <source>[%1] の Due か Duration が使えないため、このタイマーは使いません</source>
        <translation>[%1]의 Due 또는 Duration을 쓸 수 없어 이 타이머를 사용하지 않습니다</translation>
    </message>
    <message>
        <source>ラベルは %1 文字までです (%2 文字あります)</source>
        <translation>이름은 %1자까지입니다 (이 이름은 %2자입니다)</translation>
    </message>
    <message>
        <source>アラームは %1 個までです。追加する前にどれかを削除してください</source>
        <translation>알람은 %1개까지입니다. 추가하기 전에 하나를 삭제하십시오</translation>
    </message>
    <message>
        <source>タイマーは %1 個までです。追加する前にどれかを取り消してください</source>
        <translation>타이머는 %1개까지입니다. 시작하기 전에 하나를 취소하십시오</translation>
    </message>
    <message>
        <source>%1=%2 は分の数ではないため「%3」とします</source>
        <translation>%1=%2은(는) 분 수가 아니므로 &apos;%3&apos;(으)로 합니다</translation>
    </message>
    <message>
        <source>%1=%2 は %3 から %4 までではないため「%5」とします</source>
        <translation>%1=%2은(는) %3에서 %4 사이가 아니므로 &apos;%5&apos;(으)로 합니다</translation>
    </message>
    <message>
        <source>%1=%2 はサウンドテーマの音の名前でもサウンドファイルのフルパスでもないため「%3」とします</source>
        <translation>%1=%2은(는) 사운드 테마의 소리 이름도 사운드 파일의 전체 경로도 아니므로 &apos;%3&apos;(으)로 합니다</translation>
    </message>
    <message>
        <source>[%1] の Left か Duration が使えないため、このタイマーは使いません</source>
        <translation>[%1]의 Left 또는 Duration을 쓸 수 없어 이 타이머를 사용하지 않습니다</translation>
    </message>
</context>
<context>
    <name>model::MeetingPlan</name>
    <message>
        <source>%1月%2日(%3)</source>
        <comment>month, day, weekday</comment>
        <translation>%1월 %2일 (%3)</translation>
    </message>
    <message>
        <source>%1時間</source>
        <translation>%1시간</translation>
    </message>
    <message>
        <source>%1分</source>
        <translation>%1분</translation>
    </message>
    <message>
        <source>%1時間%2分</source>
        <translation>%1시간 %2분</translation>
    </message>
    <message>
        <source>重なる時間はありません</source>
        <translation>겹치는 시간이 없습니다</translation>
    </message>
    <message>
        <source>%1–%2 (%3)</source>
        <comment>from, to, length</comment>
        <translation>%1–%2 (%3)</translation>
    </message>
    <message>
        <source>重なる時間: %1</source>
        <translation>겹치는 시간: %1</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <comment>day, time, place</comment>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source>勤務時間</source>
        <translation>근무 중</translation>
    </message>
    <message>
        <source>勤務時間外</source>
        <translation>근무 시간 외</translation>
    </message>
    <message>
        <source>就寝中</source>
        <translation>취침 중</translation>
    </message>
    <message>
        <source>休日</source>
        <translation>휴일</translation>
    </message>
    <message>
        <source>勤務時間 (あと%1)</source>
        <translation>근무 중 (%1 남음)</translation>
    </message>
</context>
<context>
    <name>model::PlaceSearch</name>
    <message>
        <source>月</source>
        <translation>월</translation>
    </message>
    <message>
        <source>火</source>
        <translation>화</translation>
    </message>
    <message>
        <source>水</source>
        <translation>수</translation>
    </message>
    <message>
        <source>木</source>
        <translation>목</translation>
    </message>
    <message>
        <source>金</source>
        <translation>금</translation>
    </message>
    <message>
        <source>土</source>
        <translation>토</translation>
    </message>
    <message>
        <source>日</source>
        <translation>일</translation>
    </message>
    <message>
        <source>ローカル時刻との差 %1</source>
        <translation>현지 시각과 %1 차이</translation>
    </message>
    <message>
        <source>%1 に夏時間開始 (%2)</source>
        <translation>%1 서머타임 시작 (%2)</translation>
    </message>
    <message>
        <source>%1 に夏時間終了 (%2)</source>
        <translation>%1 서머타임 종료 (%2)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>city (its state or province)</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>明日</source>
        <comment>day column</comment>
        <extracomment>The place&apos;s date is the machine&apos;s tomorrow.</extracomment>
        <translation>내일</translation>
    </message>
    <message>
        <source>昨日</source>
        <comment>day column</comment>
        <extracomment>The place&apos;s date is the machine&apos;s yesterday.</extracomment>
        <translation>어제</translation>
    </message>
    <message>
        <source>%1日</source>
        <comment>day column: days ahead (+2) or behind (-2)</comment>
        <translation>%1일</translation>
    </message>
</context>
<context>
    <name>model::Places</name>
    <message>
        <source>ロンドン</source>
        <translation>런던</translation>
    </message>
    <message>
        <source>ストックホルム</source>
        <translation>스톡홀름</translation>
    </message>
    <message>
        <source>ベルリン</source>
        <translation>베를린</translation>
    </message>
    <message>
        <source>シンガポール</source>
        <translation>싱가포르</translation>
    </message>
    <message>
        <source>東京</source>
        <translation>도쿄</translation>
    </message>
    <message>
        <source>シドニー</source>
        <translation>시드니</translation>
    </message>
    <message>
        <source>ホノルル</source>
        <translation>호놀룰루</translation>
    </message>
    <message>
        <source>ロサンゼルス</source>
        <translation>로스앤젤레스</translation>
    </message>
    <message>
        <source>ニューヨーク</source>
        <translation>뉴욕</translation>
    </message>
</context>
<context>
    <name>model::Real48</name>
    <message>
        <source>浮動小数点オーバーフロー</source>
        <translation>부동 소수점 오버플로</translation>
    </message>
</context>
<context>
    <name>model::RepeatDays</name>
    <message>
        <source>毎日</source>
        <translation>매일</translation>
    </message>
    <message>
        <source>一度だけ</source>
        <translation>한 번만</translation>
    </message>
    <message>
        <source>〜</source>
        <comment>between the first and last day of a range</comment>
        <translation>~</translation>
    </message>
    <message>
        <source>・</source>
        <comment>between days or ranges listed</comment>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>model::Settings</name>
    <message>
        <source>true か false の値</source>
        <translation>true 또는 false</translation>
    </message>
    <message>
        <source>x,y の形の点</source>
        <translation>x,y 형식의 점</translation>
    </message>
    <message>
        <source>top-left、top-right、bottom-left、bottom-right、none のいずれか</source>
        <translation>top-left, top-right, bottom-left, bottom-right, none 중 하나</translation>
    </message>
    <message>
        <source>最初の位置</source>
        <translation>처음 위치</translation>
    </message>
    <message>
        <source>時計より小さいずれ</source>
        <translation>시계보다 작은 어긋남</translation>
    </message>
    <message>
        <source>x,y,幅,高さ の形の長方形</source>
        <translation>x,y,너비,높이 형식의 사각형</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>1 から 9 のゾーン</source>
        <translation>1에서 9까지의 시간대</translation>
    </message>
    <message>
        <source>2024-01-07T09:05:00.000Z のような時刻</source>
        <translation>2024-01-07T09:05:00.000Z 같은 시각</translation>
    </message>
    <message>
        <source>簡易タイマーなし</source>
        <translation>간편 타이머 없음</translation>
    </message>
    <message>
        <source>Countdown/Due があるのに SoundAlarm も ShowMessage もないため、簡易タイマーなしとします</source>
        <translation>Countdown/Due가 있지만 SoundAlarm도 ShowMessage도 없으므로 간편 타이머를 사용하지 않습니다</translation>
    </message>
    <message>
        <source>%1 か %2 の値</source>
        <translation>%1 또는 %2</translation>
    </message>
    <message>
        <source>%1 が Shift-JIS で %2 バイトより長いため、収まるように切り詰めます</source>
        <translation>%1이(가) Shift-JIS로 %2바이트보다 길어 맞게 잘라 냅니다</translation>
    </message>
    <message>
        <source>%1=%2 は、%3ではないため「%4」とします</source>
        <translation>%1=%2은(는) %3이(가) 아니므로 &apos;%4&apos;(으)로 합니다</translation>
    </message>
    <message>
        <source>%1 から %2 の x,y</source>
        <translation>%1에서 %2 사이의 x,y</translation>
    </message>
    <message>
        <source>x,y が %1 から %2、幅,高さ が 1 から %3 の長方形</source>
        <translation>x,y가 %1에서 %2, 너비,높이가 1에서 %3인 사각형</translation>
    </message>
    <message>
        <source>、</source>
        <comment>between two names in a list</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 ほか %2 個</source>
        <translation>%1 외 %2개</translation>
    </message>
    <message>
        <source>%1 は使いません (時計は %2 個までです)</source>
        <translation>%1은(는) 사용하지 않습니다 (시계는 %2개까지)</translation>
    </message>
    <message>
        <source>時計の知らないキー %1 は使いません</source>
        <translation>시계가 모르는 키 %1은(는) 사용하지 않습니다</translation>
    </message>
    <message>
        <source>%1 は時計のグループの書き方 ([Face0]、[Countdown] など) と違うため使いません</source>
        <translation>%1은(는) 시계의 그룹 표기([Face0], [Countdown] 등)와 달라 사용하지 않습니다</translation>
    </message>
    <message>
        <source>100、200、300、400 のいずれか</source>
        <translation>100, 200, 300, 400 중 하나</translation>
    </message>
    <message>
        <source>100、90、75、50 のいずれか</source>
        <translation>100, 90, 75, 50 중 하나</translation>
    </message>
    <message>
        <source>時間帯データベースの場所</source>
        <translation>시간대 데이터베이스의 장소</translation>
    </message>
    <message>
        <source>印の元の場所</source>
        <translation>표시의 원래 장소</translation>
    </message>
    <message>
        <source>%1 が %2 文字より長いか制御文字を含むため、切り詰めて整えます</source>
        <translation>%1이(가) %2자보다 길거나 제어 문자를 포함하므로 잘라 내고 정리합니다</translation>
    </message>
    <message>
        <source>時間帯データベースの場所をコンマで区切ったもの</source>
        <translation>쉼표로 구분한 시간대 데이터베이스의 장소</translation>
    </message>
    <message>
        <source>08:30-17:00 のような勤務時間</source>
        <translation>08:30-17:00 같은 근무 시간</translation>
    </message>
    <message>
        <source>mon-fri、sun-thu のような曜日</source>
        <translation>mon-fri, sun-thu 같은 요일</translation>
    </message>
    <message>
        <source>その国の勤務日</source>
        <translation>그 나라의 근무일</translation>
    </message>
    <message>
        <source>国コード (SE など)</source>
        <translation>국가 코드(SE 등)</translation>
    </message>
    <message>
        <source>時間帯の国</source>
        <translation>시간대의 국가</translation>
    </message>
</context>
<context>
    <name>model::Zones</name>
    <message>
        <source>Ｅ</source>
        <translation>E</translation>
    </message>
    <message>
        <source>Ｓ</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Ｇ</source>
        <translation>G</translation>
    </message>
    <message>
        <source>Ｊ</source>
        <translation>J</translation>
    </message>
    <message>
        <source>Ａ</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Ｈ</source>
        <translation>H</translation>
    </message>
    <message>
        <source>Ｗ</source>
        <translation>W</translation>
    </message>
</context>
<context>
    <name>platform::AlarmSound</name>
    <message>
        <source>世界時計</source>
        <translation>세계 시계</translation>
    </message>
    <message>
        <source>簡易タイマー</source>
        <translation>간편 타이머</translation>
    </message>
    <message>
        <source>sekaidokei: アラームを鳴らせませんでした。サウンドサーバーもサウンドデバイスも応答しません</source>
        <translation>sekaidokei: 알람을 울리지 못했습니다. 사운드 서버도 사운드 장치도 응답하지 않습니다</translation>
    </message>
    <message>
        <source>アラームとタイマー</source>
        <translation>알람 및 타이머</translation>
    </message>
    <message>
        <source>sekaidokei: %1 を鳴らせないため、サウンドテーマの %2 を鳴らします</source>
        <translation>sekaidokei: %1을(를) 재생할 수 없어 사운드 테마의 %2을(를) 대신 재생합니다</translation>
    </message>
</context>
<context>
    <name>platform::Autostart</name>
    <message>
        <source>sekaidokei: %1 を書き込めません: %2</source>
        <translation>sekaidokei: %1을(를) 쓸 수 없습니다: %2</translation>
    </message>
    <message>
        <source>sekaidokei: %1 を削除できません: %2</source>
        <translation>sekaidokei: %1을(를) 삭제할 수 없습니다: %2</translation>
    </message>
</context>
<context>
    <name>platform::DesktopNotification</name>
    <message>
        <source>世界時計</source>
        <translation>세계 시계</translation>
    </message>
</context>
<context>
    <name>platform::ErrorReport</name>
    <message>
        <source>世界時計</source>
        <translation>세계 시계</translation>
    </message>
    <message>
        <source>不明なエラー</source>
        <translation>알 수 없는 오류</translation>
    </message>
</context>
<context>
    <name>platform::PlaceDirectory</name>
    <message>
        <source>ja</source>
        <extracomment>The language of this translation as ICU names it (en, de, pt_BR): the names of cities and countries are shown in it.</extracomment>
        <translation>ko</translation>
    </message>
</context>
<context>
    <name>platform::SettingsStore</name>
    <message>
        <source>読めないため (%1)、初期設定を使います</source>
        <translation>읽을 수 없으므로 (%1) 기본 설정을 사용합니다</translation>
    </message>
    <message>
        <source>書き込めないため、変更は保存されません</source>
        <translation>쓸 수 없으므로 변경 사항이 저장되지 않습니다</translation>
    </message>
    <message>
        <source>sekaidokei: %1: %2。</source>
        <translation>sekaidokei: %1: %2.</translation>
    </message>
    <message>
        <source>。</source>
        <comment>between two problems in one line</comment>
        <translation>. </translation>
    </message>
    <message>
        <source>sekaidokei: %1: 設定を書き込めません</source>
        <translation>sekaidokei: %1: 설정을 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>%1 が二度以上あるため、最後の値を使います</source>
        <translation>%1이(가) 두 번 이상 있으므로 마지막 값을 사용합니다</translation>
    </message>
    <message>
        <source>フォルダ</source>
        <translation>폴더</translation>
    </message>
    <message>
        <source>FIFO</source>
        <translation>FIFO</translation>
    </message>
    <message>
        <source>ソケット</source>
        <translation>소켓</translation>
    </message>
    <message>
        <source>デバイス</source>
        <translation>장치</translation>
    </message>
    <message>
        <source>ループするシンボリックリンク</source>
        <translation>순환하는 심볼릭 링크</translation>
    </message>
    <message>
        <source>リンク先のないシンボリックリンク</source>
        <translation>대상이 없는 심볼릭 링크</translation>
    </message>
    <message>
        <source>ファイルでないもの</source>
        <translation>파일이 아닌 것</translation>
    </message>
    <message>
        <source>%1 へのシンボリックリンク</source>
        <translation>%1을(를) 가리키는 심볼릭 링크</translation>
    </message>
    <message>
        <source>%1 でファイルではないため、初期設定を使い、何も書き込みません</source>
        <translation>%1(으)로 파일이 아니므로 기본 설정을 사용하고 아무것도 쓰지 않습니다</translation>
    </message>
    <message>
        <source>設定フォルダがないため (HOME も XDG_CONFIG_HOME も絶対パスではありません)、初期設定を使い、何も書き込みません</source>
        <translation>설정 폴더가 없으므로 (HOME도 XDG_CONFIG_HOME도 절대 경로가 아닙니다) 기본 설정을 사용하고 아무것도 쓰지 않습니다</translation>
    </message>
    <message>
        <source>ほか %1 件</source>
        <translation>외 %1건</translation>
    </message>
    <message>
        <source>sekaidokei: %1: ファイルではないため、何も書き込みません</source>
        <translation>sekaidokei: %1: 파일이 아니므로 아무것도 쓰지 않습니다</translation>
    </message>
    <message>
        <source>%1 行目</source>
        <translation>%1행</translation>
    </message>
    <message>
        <source>%1 に UTF-8 の文字ではないバイトがあり、� として読みます</source>
        <translation>%1에 UTF-8 문자가 아닌 바이트가 있어 �(으)로 읽습니다</translation>
    </message>
    <message>
        <source>%1 行目「%2」</source>
        <translation>%1행 &apos;%2&apos;</translation>
    </message>
    <message>
        <source>設定ではない行 %1 は使いません</source>
        <translation>설정이 아닌 줄 %1은(는) 사용하지 않습니다</translation>
    </message>
    <message>
        <source>%1 バイトより大きいため読みません。初期設定を使い、最初の変更の前にファイルをそのまま横に残します</source>
        <translation>%1바이트보다 커서 읽지 않습니다. 기본 설정을 사용하고 처음 변경하기 전에 파일을 그대로 옆에 남겨 둡니다</translation>
    </message>
    <message>
        <source>sekaidokei: %1 は全部は読めなかったため、上書きする前に %2 として残しました</source>
        <translation>sekaidokei: %1을(를) 전부 읽지 못해 덮어쓰기 전에 %2(으)로 남겼습니다</translation>
    </message>
    <message>
        <source>sekaidokei: %1: %2 バイトより大きくなるため書き込みません</source>
        <translation>sekaidokei: %1: 설정이 %2바이트보다 커지므로 쓰지 않습니다</translation>
    </message>
    <message>
        <source>sekaidokei: %1 は全部は読めなかったため、%2 として残せないうちは上書きしません</source>
        <translation>sekaidokei: %1을(를) 전부 읽지 못했고 %2(으)로 남길 수도 없어 덮어쓰지 않습니다</translation>
    </message>
</context>
<context>
    <name>ui::AlarmsController</name>
    <message>
        <source>アラームとタイマー...(&amp;M)</source>
        <translation>알람 및 타이머...(&amp;M)</translation>
    </message>
</context>
<context>
    <name>ui::AlarmsWindow</name>
    <message>
        <source>場所を探す...(&amp;E)</source>
        <translation>장소 찾기...(&amp;E)</translation>
    </message>
    <message>
        <source>音を鳴らす(&amp;O)</source>
        <translation>소리 재생(&amp;O)</translation>
    </message>
    <message>
        <source>窓を出す(&amp;W)</source>
        <translation>창 표시(&amp;W)</translation>
    </message>
    <message>
        <source>追加(&amp;A)</source>
        <translation>추가(&amp;A)</translation>
    </message>
    <message>
        <source>変更(&amp;C)</source>
        <translation>변경(&amp;C)</translation>
    </message>
    <message>
        <source>削除(&amp;D)</source>
        <translation>삭제(&amp;D)</translation>
    </message>
    <message>
        <source>アラームとタイマー</source>
        <translation>알람 및 타이머</translation>
    </message>
    <message>
        <source>アラーム</source>
        <translation>알람</translation>
    </message>
    <message>
        <source>時刻</source>
        <translation>시각</translation>
    </message>
    <message>
        <source>場所</source>
        <translation>장소</translation>
    </message>
    <message>
        <source>曜日</source>
        <translation>요일</translation>
    </message>
    <message>
        <source>名前</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>知らせ方</source>
        <translation>알림 방식</translation>
    </message>
    <message>
        <source>次に鳴る時刻</source>
        <translation>다음 울림</translation>
    </message>
    <message>
        <source>場所を探す</source>
        <translation>장소 찾기</translation>
    </message>
    <message>
        <source>月</source>
        <translation>월</translation>
    </message>
    <message>
        <source>火</source>
        <translation>화</translation>
    </message>
    <message>
        <source>水</source>
        <translation>수</translation>
    </message>
    <message>
        <source>木</source>
        <translation>목</translation>
    </message>
    <message>
        <source>金</source>
        <translation>금</translation>
    </message>
    <message>
        <source>土</source>
        <translation>토</translation>
    </message>
    <message>
        <source>日</source>
        <translation>일</translation>
    </message>
    <message>
        <source>月曜日</source>
        <translation>월요일</translation>
    </message>
    <message>
        <source>火曜日</source>
        <translation>화요일</translation>
    </message>
    <message>
        <source>水曜日</source>
        <translation>수요일</translation>
    </message>
    <message>
        <source>木曜日</source>
        <translation>목요일</translation>
    </message>
    <message>
        <source>金曜日</source>
        <translation>금요일</translation>
    </message>
    <message>
        <source>土曜日</source>
        <translation>토요일</translation>
    </message>
    <message>
        <source>日曜日</source>
        <translation>일요일</translation>
    </message>
    <message>
        <source>アラームの名前</source>
        <translation>알람 이름</translation>
    </message>
    <message>
        <source>時刻(&amp;H):</source>
        <translation>시각(&amp;H):</translation>
    </message>
    <message>
        <source>場所(&amp;P):</source>
        <translation>장소(&amp;P):</translation>
    </message>
    <message>
        <source>繰り返す曜日:</source>
        <translation>반복 요일:</translation>
    </message>
    <message>
        <source>名前(&amp;L):</source>
        <translation>이름(&amp;L):</translation>
    </message>
    <message>
        <source>アラーム %1</source>
        <comment>the alarm&apos;s time</comment>
        <translation>알람 %1</translation>
    </message>
    <message>
        <source>音</source>
        <translation>소리</translation>
    </message>
    <message>
        <source>窓</source>
        <translation>창</translation>
    </message>
</context>
<context>
    <name>ui::ClockFace</name>
    <message>
        <source>ほしまるの世界時計 Ver2.1</source>
        <translation>호시마루의 세계 시계 Ver2.1</translation>
    </message>
    <message>
        <source>ストップウォッチ計測中</source>
        <translation>스톱워치 작동 중</translation>
    </message>
</context>
<context>
    <name>ui::ClockMenu</name>
    <message>
        <source>常に手前に表示(&amp;T)</source>
        <translation>항상 위에(&amp;T)</translation>
    </message>
    <message>
        <source>すべてのワークスペースに表示(&amp;W)</source>
        <translation>모든 작업 공간에 표시(&amp;W)</translation>
    </message>
    <message>
        <source>ログイン時に起動(&amp;L)</source>
        <translation>로그인할 때 시작(&amp;L)</translation>
    </message>
    <message>
        <source>大きさ(&amp;Z)</source>
        <translation>크기(&amp;Z)</translation>
    </message>
    <message>
        <source>不透明度(&amp;O)</source>
        <translation>불투명도(&amp;O)</translation>
    </message>
    <message>
        <source>不透明度は、コンポジットマネージャーが動いているデスクトップでだけ表示されます</source>
        <translation>불투명도는 컴포지트 관리자가 실행 중인 데스크톱에서만 보입니다</translation>
    </message>
    <message>
        <source>タスクバーに表示(&amp;B)</source>
        <translation>작업 표시줄에 표시(&amp;B)</translation>
    </message>
</context>
<context>
    <name>ui::CountdownController</name>
    <message>
        <source>使用法及び時計配置...(&amp;S)</source>
        <translation>사용법 및 시계 위치...(&amp;S)</translation>
    </message>
</context>
<context>
    <name>ui::FaceSettingsButton</name>
    <message>
        <source>使用法と時計配置・簡易タイマーの設定を開く</source>
        <translation>사용법, 시계 위치, 간편 타이머 설정 열기</translation>
    </message>
    <message>
        <source>簡易タイマー動作中</source>
        <translation>간편 타이머 작동 중</translation>
    </message>
    <message>
        <source>簡易タイマー停止中</source>
        <translation>간편 타이머 정지됨</translation>
    </message>
    <message>
        <source>プレビュー中: %1</source>
        <extracomment>The small button&apos;s name while every face shows another moment than now (%1: what the button opens).</extracomment>
        <translation>미리 보기 중: %1</translation>
    </message>
</context>
<context>
    <name>ui::FacesController</name>
    <message>
        <source>時計を追加(&amp;A)</source>
        <translation>시계 추가(&amp;A)</translation>
    </message>
    <message>
        <source>この時計を閉じる(&amp;C)</source>
        <translation>이 시계 닫기(&amp;C)</translation>
    </message>
</context>
<context>
    <name>ui::MeetingPlanner</name>
    <message>
        <source>会議の時間を探す...(&amp;F)</source>
        <translation>회의 시간 찾기...(&amp;F)</translation>
    </message>
</context>
<context>
    <name>ui::PercentMenu</name>
    <message>
        <source>&amp;%1 %</source>
        <translation>&amp;%1%</translation>
    </message>
</context>
<context>
    <name>ui::PlacePicker</name>
    <message>
        <source>場所の選択</source>
        <translation>장소 선택</translation>
    </message>
    <message>
        <source>都市、国、時間帯、UTC からの差 (+5:30)</source>
        <translation>도시, 국가, 시간대, UTC와의 차이 (+5:30)</translation>
    </message>
    <message>
        <source>見つかった場所</source>
        <translation>찾은 장소</translation>
    </message>
    <message>
        <source>元の場所に戻す</source>
        <translation>원래 장소로</translation>
    </message>
    <message>
        <source>名前(&amp;N):</source>
        <translation>이름(&amp;N):</translation>
    </message>
    <message>
        <source>検索(&amp;S):</source>
        <translation>검색(&amp;S):</translation>
    </message>
    <message>
        <source>場所の選択 — 印 %1</source>
        <comment>the mark&apos;s letter</comment>
        <translation>장소 선택 — 표시 %1</translation>
    </message>
    <message>
        <source>場所の選択 — %1</source>
        <comment>the alarm</comment>
        <translation>장소 선택 — %1</translation>
    </message>
</context>
<context>
    <name>ui::PlaceTable</name>
    <message>
        <source>見つかりません。国名や +5:30 でも探せます</source>
        <translation>찾을 수 없습니다. 국가나 +5:30 같은 시차로도 찾을 수 있습니다</translation>
    </message>
    <message>
        <source>都市</source>
        <translation>도시</translation>
    </message>
    <message>
        <source>国</source>
        <translation>국가</translation>
    </message>
    <message>
        <source>時刻</source>
        <translation>시각</translation>
    </message>
    <message>
        <source>日</source>
        <comment>column: the place&apos;s day against the machine&apos;s</comment>
        <translation>날짜</translation>
    </message>
    <message>
        <source>UTC からの差</source>
        <translation>UTC와의 차이</translation>
    </message>
</context>
<context>
    <name>ui::PlacesController</name>
    <message>
        <source>実際の時刻で表示(&amp;R)</source>
        <translation>실제 현지 시각 표시(&amp;R)</translation>
    </message>
    <message>
        <source>この印の場所...(&amp;P)</source>
        <translation>이 표시의 장소 선택...(&amp;P)</translation>
    </message>
</context>
<context>
    <name>ui::PlannerWindow</name>
    <message>
        <source>会議の時間を探す</source>
        <translation>회의 시간 찾기</translation>
    </message>
    <message>
        <source>前の日</source>
        <translation>이전 날</translation>
    </message>
    <message>
        <source>今日</source>
        <translation>오늘</translation>
    </message>
    <message>
        <source>次の日</source>
        <translation>다음 날</translation>
    </message>
    <message>
        <source>日付</source>
        <translation>날짜</translation>
    </message>
    <message>
        <source>場所ごとの時刻</source>
        <translation>장소별 시각</translation>
    </message>
    <message>
        <source>次の重なり ▶</source>
        <translation>다음 겹치는 시간 ▶</translation>
    </message>
    <message>
        <source>次の重なり</source>
        <translation>다음 겹치는 시간</translation>
    </message>
    <message>
        <source>場所を追加...</source>
        <translation>장소 추가...</translation>
    </message>
    <message>
        <source>場所を追加</source>
        <translation>장소 추가</translation>
    </message>
    <message>
        <source>選んだ場所の勤務時間</source>
        <translation>선택한 장소의 근무 시간</translation>
    </message>
    <message>
        <source>選んだ場所の勤務日</source>
        <translation>선택한 장소의 근무일</translation>
    </message>
    <message>
        <source>勤務時間を設定</source>
        <translation>근무 시간 설정</translation>
    </message>
    <message>
        <source>コピー</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>選んだ時刻をコピー</source>
        <translation>선택한 시각 복사</translation>
    </message>
    <message>
        <source>会議の件名</source>
        <translation>회의 제목</translation>
    </message>
    <message>
        <source>会議の長さ</source>
        <translation>회의 길이</translation>
    </message>
    <message>
        <source>招待状を保存...</source>
        <translation>초대장 저장...</translation>
    </message>
    <message>
        <source>招待状を保存</source>
        <translation>초대장 저장</translation>
    </message>
    <message>
        <source>勤務時間(&amp;H):</source>
        <translation>근무 시간(&amp;H):</translation>
    </message>
    <message>
        <source>勤務日(&amp;W):</source>
        <translation>근무일(&amp;W):</translation>
    </message>
    <message>
        <source>会議</source>
        <translation>회의</translation>
    </message>
    <message>
        <source>全員の勤務時間</source>
        <translation>모두의 근무 시간</translation>
    </message>
    <message>
        <source>%1 %2 %3 %4</source>
        <extracomment>A cell of the planner as assistive technology reads it: place, day and time, its state.</extracomment>
        <translation>%1 %2 %3 %4</translation>
    </message>
    <message>
        <source>%1を外す</source>
        <translation>%1 제거</translation>
    </message>
    <message>
        <source>14 日以内に重なる日はありません</source>
        <translation>14일 이내에 겹치는 날이 없습니다</translation>
    </message>
    <message>
        <source>先に表の時刻を選んでください。</source>
        <translation>먼저 표에서 시각을 선택하십시오.</translation>
    </message>
    <message>
        <source>iCalendar ファイル (*.ics)</source>
        <translation>iCalendar 파일 (*.ics)</translation>
    </message>
    <message>
        <source>%1 に書き込めません。</source>
        <translation>%1에 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>招待状をカレンダーで開きますか?</source>
        <translation>초대장을 캘린더에서 여시겠습니까?</translation>
    </message>
    <message>
        <source>勤務時間は 09:00-18:00、勤務日は mon-fri のように書いてください。</source>
        <translation>근무 시간은 09:00-18:00, 근무일은 mon-fri 처럼 입력하십시오.</translation>
    </message>
</context>
<context>
    <name>ui::PreviewController</name>
    <message>
        <source>時刻を指定して表示...(&amp;V)</source>
        <translation>시각 지정 표시...(&amp;V)</translation>
    </message>
    <message>
        <source>現在時刻に戻る(&amp;N)</source>
        <translation>현재 시각으로 돌아가기(&amp;N)</translation>
    </message>
    <message>
        <source>%1&#x3000;(%2時間)</source>
        <extracomment>A mark to choose in Show a Time (%1), with its hours ahead of the machine&apos;s local time (%2: &quot;+1&quot;, &quot;-9&quot;).</extracomment>
        <translation>%1 (%2시간)</translation>
    </message>
    <message>
        <source>%1&#x3000;%2</source>
        <extracomment>A mark to choose in Show a Time (%1), with its place (%2).</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>ui::RingChoicesEdit</name>
    <message>
        <source>アラーム (サウンドテーマ)</source>
        <translation>알람 (사운드 테마)</translation>
    </message>
    <message>
        <source>完了 (サウンドテーマ)</source>
        <translation>완료 (사운드 테마)</translation>
    </message>
    <message>
        <source>ベル (サウンドテーマ)</source>
        <translation>벨 (사운드 테마)</translation>
    </message>
    <message>
        <source>メッセージ (サウンドテーマ)</source>
        <translation>메시지 (사운드 테마)</translation>
    </message>
    <message>
        <source>試聴</source>
        <translation>미리 듣기</translation>
    </message>
    <message>
        <source>音のファイル</source>
        <translation>소리 파일</translation>
    </message>
    <message>
        <source>音のファイル (*.wav *.ogg *.oga *.flac)</source>
        <translation>소리 파일 (*.wav *.ogg *.oga *.flac)</translation>
    </message>
    <message>
        <source>音</source>
        <translation>소리</translation>
    </message>
    <message>
        <source>ファイルを選ぶ...</source>
        <translation>파일 선택...</translation>
    </message>
    <message>
        <source> 分</source>
        <translation>분</translation>
    </message>
    <message>
        <source>再通知までの分</source>
        <translation>다시 알릴 때까지의 분</translation>
    </message>
    <message>
        <source>鳴り続ける分</source>
        <translation>멈추지 않을 때 울리는 분</translation>
    </message>
    <message>
        <source>音:</source>
        <translation>소리:</translation>
    </message>
    <message>
        <source>再通知まで:</source>
        <translation>다시 알림까지:</translation>
    </message>
    <message>
        <source>止めないときに鳴る長さ:</source>
        <translation>멈추지 않을 때 울리는 길이:</translation>
    </message>
    <message>
        <source>この音は鳴らせないため、代わりにサウンドテーマのアラームの音が鳴ります</source>
        <translation>이 소리는 재생할 수 없어 사운드 테마의 알람 소리가 대신 울립니다</translation>
    </message>
    <message>
        <source>音を鳴らせません: サウンドサーバーもサウンドデバイスも応答しません</source>
        <translation>소리를 재생할 수 없습니다: 사운드 서버도 사운드 장치도 응답하지 않습니다</translation>
    </message>
</context>
<context>
    <name>ui::RingWindow</name>
    <message>
        <source>止める(&amp;S)</source>
        <translation>중지(&amp;S)</translation>
    </message>
    <message>
        <source>すべて止める(&amp;A)</source>
        <translation>모두 중지(&amp;A)</translation>
    </message>
    <message>
        <source>すべて止める</source>
        <translation>모두 중지</translation>
    </message>
    <message>
        <source>%1 を止める</source>
        <translation>%1 중지</translation>
    </message>
    <message>
        <source>%1分後に再通知(&amp;Z)</source>
        <translation>%1분 후 다시 알림(&amp;Z)</translation>
    </message>
    <message>
        <source>%1 を%2分後に再通知</source>
        <translation>%1 %2분 후 다시 알림</translation>
    </message>
</context>
<context>
    <name>ui::RingingAlarms</name>
    <message>
        <source>止める</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>%1分後に再通知</source>
        <translation>%1분 후 다시 알림</translation>
    </message>
</context>
<context>
    <name>ui::SettingsDialog</name>
    <message>
        <source>じっちゃんの名にかけて時間だよ～！</source>
        <translation>할아버지의 이름을 걸고, 시간이야!</translation>
    </message>
    <message>
        <source>動作中</source>
        <translation>작동 중</translation>
    </message>
    <message>
        <source>停止中</source>
        <translation>정지</translation>
    </message>
</context>
<context>
    <name>ui::ShowTimeWindow</name>
    <message>
        <source>時刻を指定して表示</source>
        <translation>시각 지정 표시</translation>
    </message>
    <message>
        <source>表示</source>
        <translation>표시</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>時刻(&amp;T):</source>
        <translation>시각(&amp;T):</translation>
    </message>
    <message>
        <source>日付(&amp;D):</source>
        <translation>날짜(&amp;D):</translation>
    </message>
    <message>
        <source>場所(&amp;P):</source>
        <translation>장소(&amp;P):</translation>
    </message>
</context>
<context>
    <name>ui::SkinController</name>
    <message>
        <source>スキン %1 を読み込めません: %2</source>
        <translation>스킨 %1을(를) 읽을 수 없습니다: %2</translation>
    </message>
</context>
<context>
    <name>ui::SkinMenu</name>
    <message>
        <source>スキン(&amp;K)</source>
        <translation>스킨(&amp;K)</translation>
    </message>
    <message>
        <source>スキンのフォルダーを開く(&amp;O)</source>
        <translation>스킨 폴더 열기(&amp;O)</translation>
    </message>
</context>
<context>
    <name>ui::StopwatchPanel</name>
    <message>
        <source>ストップウォッチ</source>
        <translation>스톱워치</translation>
    </message>
    <message>
        <source>スタート</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>ストップ</source>
        <translation>정지</translation>
    </message>
    <message>
        <source>ラップ</source>
        <translation>랩</translation>
    </message>
    <message>
        <source>リセット</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>ストップウォッチの時間</source>
        <translation>스톱워치 시간</translation>
    </message>
    <message>
        <source>ラップの一覧</source>
        <translation>랩 목록</translation>
    </message>
    <message>
        <source>番号</source>
        <translation>번호</translation>
    </message>
    <message>
        <source>合計</source>
        <translation>합계</translation>
    </message>
</context>
<context>
    <name>ui::TimersPanel</name>
    <message>
        <source>タイマー</source>
        <translation>타이머</translation>
    </message>
    <message>
        <source>開始(&amp;T)</source>
        <translation>시작(&amp;T)</translation>
    </message>
    <message>
        <source>一時停止(&amp;U)</source>
        <translation>일시 정지(&amp;U)</translation>
    </message>
    <message>
        <source>再開(&amp;S)</source>
        <translation>재개(&amp;S)</translation>
    </message>
    <message>
        <source>取り消し(&amp;X)</source>
        <translation>타이머 취소(&amp;X)</translation>
    </message>
    <message>
        <source>残り</source>
        <translation>남은 시간</translation>
    </message>
    <message>
        <source>名前</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>状態</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>時間</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>分</source>
        <translation>분</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>초</translation>
    </message>
    <message>
        <source>タイマーの名前</source>
        <translation>타이머 이름</translation>
    </message>
    <message>
        <source>長さ(&amp;N):</source>
        <translation>길이(&amp;N):</translation>
    </message>
    <message>
        <source>名前(&amp;B):</source>
        <translation>이름(&amp;B):</translation>
    </message>
    <message>
        <source>一時停止中</source>
        <translation>일시 정지됨</translation>
    </message>
</context>
</TS>
