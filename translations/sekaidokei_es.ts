<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="ja">
<context>
    <name>AlarmClock</name>
    <message>
        <source>%1 に鳴る予定でした (%2 のタイマー)</source>
        <translation>Debía sonar a las %1 (temporizador de %2)</translation>
    </message>
    <message>
        <source>%1 のタイマー</source>
        <translation>Temporizador de %1</translation>
    </message>
    <message>
        <source>このコンピューターの時刻</source>
        <translation>Hora de este equipo</translation>
    </message>
    <message>
        <source>%1 に鳴る予定でした (%2)</source>
        <translation>Debía sonar a las %1 (%2)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>「%1」という名前のタイマーはありません</source>
        <translation>ningún temporizador se llama «%1»</translation>
    </message>
</context>
<context>
    <name>FaceDescription</name>
    <message>
        <source>%1 %2/%3/%4(%5) %6:%7</source>
        <extracomment>The face in short: the zone&apos;s mark (or the place), year, month, day, short weekday, hour and minute.</extracomment>
        <translation>%1 %5 %4/%3/%2 %6:%7</translation>
    </message>
    <message>
        <source>ゾーン%1</source>
        <extracomment>A zone by its mark, where the time is told.</extracomment>
        <translation>zona %1</translation>
    </message>
    <message>
        <source>%1 (%2) </source>
        <extracomment>A place and its time zone, where the time is told.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1%2時間%3分</source>
        <extracomment>How far the previewed moment lies from now: the sign (+ or -), hours and minutes.</extracomment>
        <translation>%1%2 h %3 min</translation>
    </message>
    <message>
        <source>プレビュー: %1:%2 (%3) %4</source>
        <extracomment>A face that shows another moment than now: its time of day, where, and how far it lies from now.</extracomment>
        <translation>Vista previa: %1:%2 (%3) %4</translation>
    </message>
    <message>
        <source>%1の時刻 %2 %3時%4分</source>
        <extracomment>The face in words: where (a zone or a place), the date in full (as the language writes it), hour and minute.</extracomment>
        <translation>Hora de %1: %2, %3:%4</translation>
    </message>
</context>
<context>
    <name>MessageWindow</name>
    <message>
        <source>簡易タイマーからのメッセージ</source>
        <translation>Mensaje de la cuenta atrás</translation>
    </message>
    <message>
        <source>メッセージ</source>
        <translation>Mensaje</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>使用法及び時計配置</source>
        <translation>Uso y posición del reloj</translation>
    </message>
    <message>
        <source>今から</source>
        <extracomment>Shown in a space 49 pixels wide.</extracomment>
        <translation>En</translation>
    </message>
    <message>
        <source>時間</source>
        <extracomment>Shown in a space 33 pixels wide.</extracomment>
        <translation>h</translation>
    </message>
    <message>
        <source>分後に</source>
        <extracomment>Shown in a space 49 pixels wide.</extracomment>
        <translation>min</translation>
    </message>
    <message>
        <source>時間を減らす</source>
        <translation>Menos horas</translation>
    </message>
    <message>
        <source>時間を増やす</source>
        <translation>Más horas</translation>
    </message>
    <message>
        <source>分を減らす</source>
        <translation>Menos minutos</translation>
    </message>
    <message>
        <source>分を増やす</source>
        <translation>Más minutos</translation>
    </message>
    <message>
        <source>アラーム音を鳴らす</source>
        <translation>Sonar la alarma</translation>
    </message>
    <message>
        <source>MSGを表示する</source>
        <translation>Mostrar MSG</translation>
    </message>
    <message>
        <source>MSG:</source>
        <translation>MSG:</translation>
    </message>
    <message>
        <source>停止中</source>
        <extracomment>Shown in a space 43 pixels wide.</extracomment>
        <translation>Parado</translation>
    </message>
    <message>
        <source>使用法</source>
        <translation>Modo de uso</translation>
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
        <translation>    [Cómo usar el reloj mundial de Hoshimaru]

1. Uso del reloj
   Haga clic con el botón izquierdo en una de las
 marcas E, S, G, S, J, A, H, W y E de la parte
 inferior del reloj para mostrar la hora estándar
 del país que representa.
   El reloj se hizo sobre todo para usarlo en
 Internet; disculpe que la elección de regiones
 sea desigual.

2. Colocación del reloj
   Los cuatro botones de flecha de abajo colocan
 el reloj en la esquina superior izquierda,
 superior derecha, inferior izquierda o inferior
 derecha de la pantalla.
   Para ponerlo en otro lugar, haga doble clic en
 el reloj con el botón izquierdo para mostrar su
 barra de título y arrastre la barra de título.
   Haga doble clic de nuevo en el reloj para
 ocultar la barra de título.

3. Ajuste de la cuenta atrás
   Elija las horas y los minutos que desee.
   Marque la casilla «Sonar la alarma» y/o
 «Mostrar MSG».
   La cuenta atrás empieza al pulsar el botón
 «Fijar».
   Mientras la cuenta atrás está en marcha, el
 centro del botón de ajustes de la esquina
 inferior derecha del reloj está negro.
   Con «Mostrar MSG» elegido, puede escribir en el
 campo «MSG» el mensaje que se mostrará.

4. Otras notas
   Este reloj mundial no tiene en cuenta el
 horario de verano ni otras costumbres horarias
 locales de cada país.
   Úselo con cuidado y bajo su propia
 responsabilidad.</translation>
    </message>
    <message>
        <source>時計終了</source>
        <extracomment>Shown in a space 58 pixels wide.</extracomment>
        <translation>Salir</translation>
    </message>
    <message>
        <source>ＯＫ</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>時計配置</source>
        <translation>Posición del reloj</translation>
    </message>
    <message>
        <source>左上</source>
        <translation>Arriba a la izquierda</translation>
    </message>
    <message>
        <source>右上</source>
        <translation>Arriba a la derecha</translation>
    </message>
    <message>
        <source>左下</source>
        <translation>Abajo a la izquierda</translation>
    </message>
    <message>
        <source>右下</source>
        <translation>Abajo a la derecha</translation>
    </message>
    <message>
        <source>簡易タイマー</source>
        <translation>Cuenta atrás</translation>
    </message>
    <message>
        <source>時間</source>
        <comment>the hours field&apos;s name</comment>
        <translation>Horas</translation>
    </message>
    <message>
        <source>分後に</source>
        <comment>the minutes field&apos;s name</comment>
        <translation>Minutos</translation>
    </message>
    <message>
        <source>MSG</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>じっちゃんの名にかけて時間だよ～！</source>
        <translation>¡Por mi abuelo, es la hora!</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>Fijar</translation>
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
        <translation>Sal&amp;ir del reloj</translation>
    </message>
</context>
<context>
    <name>app::CommandLine</name>
    <message>
        <source>不明なオプション &apos;%1&apos;</source>
        <translation>opción desconocida «%1»</translation>
    </message>
    <message>
        <source>予期しない引数 &apos;%1&apos;</source>
        <translation>argumento inesperado «%1»</translation>
    </message>
    <message>
        <source>詳しくは &apos;%1 --help&apos; を実行してください。</source>
        <translation>Pruebe «%1 --help» para más información.</translation>
    </message>
    <message>
        <source>動いている時計はありません</source>
        <translation>no hay ningún reloj en marcha</translation>
    </message>
    <message>
        <source>動いている時計が応答しません</source>
        <translation>el reloj en marcha no responde</translation>
    </message>
    <message>
        <source>オプション &apos;%1&apos; に値がありません</source>
        <translation>la opción «%1» necesita un valor</translation>
    </message>
    <message>
        <source>スキン &apos;%1&apos; が見つかりません</source>
        <translation>no se encontró el aspecto «%1»</translation>
    </message>
    <message>
        <source>--timer の &apos;%1&apos; は時間の長さではありません (例: 25m、1h30m、90s、0:04:00)</source>
        <translation>--timer: «%1» no es una duración (p. ej., 25m, 1h30m, 90s, 0:04:00)</translation>
    </message>
    <message>
        <source>--alarm の &apos;%1&apos; は HH:MM の時刻ではありません</source>
        <translation>--alarm: «%1» no es una hora HH:MM</translation>
    </message>
    <message>
        <source>--place の &apos;%1&apos; はタイムゾーンの ID でも local でもありません</source>
        <translation>--place: «%1» no es un identificador de zona horaria ni local</translation>
    </message>
    <message>
        <source>--repeat の &apos;%1&apos; は曜日ではありません (例: mon-fri、sat,sun、daily)</source>
        <translation>--repeat: «%1» no es una lista de días (p. ej., mon-fri, sat,sun, daily)</translation>
    </message>
    <message>
        <source>%1 は --alarm と使います</source>
        <translation>%1 se usa con --alarm</translation>
    </message>
    <message>
        <source>%1 は --timer か --alarm と使います</source>
        <translation>%1 se usa con --timer o --alarm</translation>
    </message>
    <message>
        <source>--date の &apos;%1&apos; は YYYY-MM-DD の日付ではありません</source>
        <translation>--date: «%1» no es una fecha YYYY-MM-DD</translation>
    </message>
    <message>
        <source>--places の &apos;%1&apos; はタイムゾーンの ID ではありません</source>
        <translation>--places: «%1» no es un identificador de zona horaria</translation>
    </message>
    <message>
        <source>%1 は --meeting-times と使います</source>
        <translation>%1 se usa con --meeting-times</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR も代わりの一時フォルダーも使えるフォルダーではないため、動いている時計に届きません</source>
        <translation>ni XDG_RUNTIME_DIR ni la alternativa en la carpeta temporal se pueden usar, así que no se puede llegar a ningún reloj en marcha</translation>
    </message>
    <message>
        <source>この設定フォルダーの時計が動いていますが、2 秒以内に届きません</source>
        <translation>un reloj funciona con estos ajustes, pero no se puede llegar a él en 2 s</translation>
    </message>
    <message>
        <source>動いている時計の答えを読み取れません</source>
        <translation>no se puede leer la respuesta del reloj en marcha</translation>
    </message>
    <message>
        <source>%1 は一度だけ指定できます</source>
        <translation>%1 solo puede indicarse una vez</translation>
    </message>
    <message>
        <source>%1 の値に制御文字があります</source>
        <translation>el valor de %1 contiene un carácter de control</translation>
    </message>
    <message>
        <source>--label は %1 文字までです (%2 文字あります)</source>
        <translation>--label admite como máximo %1 caracteres (este tiene %2)</translation>
    </message>
    <message>
        <source>設定ファイルに書き込めないため、次の起動では残りません</source>
        <translation>no se puede escribir el archivo de configuración, así que no estará en el próximo inicio</translation>
    </message>
    <message>
        <source>--sound の &apos;%1&apos; はサウンドテーマの音 (alarm-clock-elapsed、complete、bell、message) でも WAV、OGG、FLAC のファイルでもありません</source>
        <translation>--sound: «%1» no es un sonido del tema (alarm-clock-elapsed, complete, bell, message) ni un archivo WAV, OGG o FLAC</translation>
    </message>
    <message>
        <source>--sound のファイル &apos;%1&apos; が見つかりません</source>
        <translation>--sound: no existe el archivo «%1»</translation>
    </message>
    <message>
        <source>--snooze の &apos;%1&apos; は 1 から 60 分までの分単位の長さではありません (例: 10m)</source>
        <translation>--snooze: «%1» no es una duración en minutos enteros de 1 a 60 (p. ej., 10m)</translation>
    </message>
    <message>
        <source>--give-up の &apos;%1&apos; は 1 から 30 分までの分単位の長さではありません (例: 10m)</source>
        <translation>--give-up: «%1» no es una duración en minutos enteros de 1 a 30 (p. ej., 10m)</translation>
    </message>
    <message>
        <source>%1 と %2 は一緒に使えません</source>
        <translation>%1 no se puede usar con %2</translation>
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
        <translation>Uso: sekaidokei [OPCIÓN]...
Reloj mundial (sekaidokei): un pequeño reloj mundial para el escritorio.

  --real-zones  las nueve marcas de zona representan Londres, Estocolmo,
                Berlín, Singapur, Tokio, Sídney, Honolulu, Los Ángeles y Nueva
                York y muestran su hora local real, horario de verano incluido;
                sin esta opción, cada zona es una diferencia fija respecto a la
                hora local de este equipo
  --skin NOMBRE mostrar el aspecto de la carpeta NOMBRE, o el aspecto llamado
                NOMBRE (entre los del usuario y los instalados), también en el
                siguiente inicio
  --timer TIEMPO
                iniciar un temporizador (TIEMPO p. ej. 25m, 1h30m, 90s,
                0:04:00)
  --alarm HH:MM hacer sonar una alarma a esa hora
  --place ZONA  el lugar de la hora de --alarm (un identificador de zona
                horaria como America/New_York, o local: la hora de este equipo)
  --repeat DÍAS los días en que se repite --alarm (p. ej. mon-fri, sat,sun,
                daily; sin esta opción, una vez)
  --label NOMBRE
                el nombre de --timer o de --alarm
  --sound SONIDO
                el sonido de --timer o --alarm: alarm-clock-elapsed del tema
                de sonido (sin esta opción), complete, bell, message o un
                archivo WAV, OGG o FLAC
  --snooze DURACIÓN  cuánto espera --timer o --alarm al posponerlo
                (de 1m a 60m; 5m sin esta opción)
  --give-up DURACIÓN  cuánto suena --timer o --alarm sin respuesta
                (de 1m a 30m; 5m sin esta opción)
  --list        mostrar las alarmas y los temporizadores del reloj en marcha,
                uno por línea
  --pause NOMBRE
                pausar los temporizadores de ese nombre del reloj en marcha
  --resume NOMBRE
                reanudar los temporizadores en pausa de ese nombre
  --meeting-times
                mostrar cuándo se solapan ese día los horarios laborales de
                todos, un intervalo por línea (no se abre ningún reloj; sin
                solape: no overlap y el siguiente día que tenga uno)
  --date YYYY-MM-DD
                el día de --meeting-times (sin esta opción, hoy)
  --places ZONA,...
                los lugares de --meeting-times (identificadores de zona horaria
                como Asia/Tokyo,Europe/London; sin esta opción, los lugares que
                muestra el reloj)
  --quit        cerrar el reloj en marcha
  --help        mostrar esta ayuda y salir
  --version     mostrar la versión y salir

Las cinco imágenes del reloj, bd.bmp, flag.bmp, ns.bmp, nl.bmp y yo.bmp, se
leen de la carpeta de trabajo o de la carpeta del aspecto elegido.
Si ya hay un reloj en marcha, no se abre otro: el que está en marcha abre en su
lugar su ventana «Uso y posición del reloj».
</translation>
    </message>
</context>
<context>
    <name>face::PictureErrors</name>
    <message>
        <source>ﾌｧｲﾙ %1 は開けません</source>
        <translation>No se puede abrir el archivo %1</translation>
    </message>
    <message>
        <source>ﾋﾞｯﾄﾏｯﾌﾟｲﾒｰｼﾞが不正です</source>
        <translation>La imagen de mapa de bits no es válida</translation>
    </message>
    <message>
        <source>%1 は %2 x %3 で、%4 x %5 ではありません</source>
        <translation>%1 mide %2 x %3, no %4 x %5</translation>
    </message>
    <message>
        <source>%1 は %2 x %3 で、%4 x %5 を超えています</source>
        <translation>%1 mide %2 x %3, más que %4 x %5</translation>
    </message>
</context>
<context>
    <name>model::AlarmSettings</name>
    <message>
        <source>%1=%2 は true か false の値ではないため「%3」とします</source>
        <translation>%1=%2 no es true ni false; se usa %3</translation>
    </message>
    <message>
        <source>[%1] の Time、Place か Due が使えないため、このアラームは使いません</source>
        <translation>Time, Place o Due de [%1] no se puede usar; la alarma no se usa</translation>
    </message>
    <message>
        <source>%1=%2 は曜日ではないため「once」とします</source>
        <translation>%1=%2 no es una lista de días; se usa once</translation>
    </message>
    <message>
        <source>[%1] の Due か Duration が使えないため、このタイマーは使いません</source>
        <translation>Due o Duration de [%1] no se puede usar; el temporizador no se usa</translation>
    </message>
    <message>
        <source>ラベルは %1 文字までです (%2 文字あります)</source>
        <translation>un nombre tiene como máximo %1 caracteres (este tiene %2)</translation>
    </message>
    <message>
        <source>アラームは %1 個までです。追加する前にどれかを削除してください</source>
        <translation>puede haber como máximo %1 alarmas: elimine una antes de añadir otra</translation>
    </message>
    <message>
        <source>タイマーは %1 個までです。追加する前にどれかを取り消してください</source>
        <translation>puede haber como máximo %1 temporizadores: cancele uno antes de iniciar otro</translation>
    </message>
    <message>
        <source>%1=%2 は分の数ではないため「%3」とします</source>
        <translation>%1=%2 no es un número de minutos; se usa %3</translation>
    </message>
    <message>
        <source>%1=%2 は %3 から %4 までではないため「%5」とします</source>
        <translation>%1=%2 no está entre %3 y %4; se usa %5</translation>
    </message>
    <message>
        <source>%1=%2 はサウンドテーマの音の名前でもサウンドファイルのフルパスでもないため「%3」とします</source>
        <translation>%1=%2 no es el nombre de un sonido del tema ni la ruta completa de un archivo de sonido; se usa %3</translation>
    </message>
    <message>
        <source>[%1] の Left か Duration が使えないため、このタイマーは使いません</source>
        <translation>Left o Duration de [%1] no se puede usar; el temporizador no se usa</translation>
    </message>
</context>
<context>
    <name>model::MeetingPlan</name>
    <message>
        <source>%1月%2日(%3)</source>
        <comment>month, day, weekday</comment>
        <translation>%3 %2/%1</translation>
    </message>
    <message>
        <source>%1時間</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>%1分</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1時間%2分</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>重なる時間はありません</source>
        <translation>No hay horas en común</translation>
    </message>
    <message>
        <source>%1–%2 (%3)</source>
        <comment>from, to, length</comment>
        <translation>%1–%2 (%3)</translation>
    </message>
    <message>
        <source>重なる時間: %1</source>
        <translation>Horas en común: %1</translation>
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
        <translation>En el trabajo</translation>
    </message>
    <message>
        <source>勤務時間外</source>
        <translation>Fuera del horario laboral</translation>
    </message>
    <message>
        <source>就寝中</source>
        <translation>Durmiendo</translation>
    </message>
    <message>
        <source>休日</source>
        <translation>Día libre</translation>
    </message>
    <message>
        <source>勤務時間 (あと%1)</source>
        <translation>En el trabajo (quedan %1)</translation>
    </message>
</context>
<context>
    <name>model::PlaceSearch</name>
    <message>
        <source>月</source>
        <translation>lun</translation>
    </message>
    <message>
        <source>火</source>
        <translation>mar</translation>
    </message>
    <message>
        <source>水</source>
        <translation>mié</translation>
    </message>
    <message>
        <source>木</source>
        <translation>jue</translation>
    </message>
    <message>
        <source>金</source>
        <translation>vie</translation>
    </message>
    <message>
        <source>土</source>
        <translation>sáb</translation>
    </message>
    <message>
        <source>日</source>
        <translation>dom</translation>
    </message>
    <message>
        <source>ローカル時刻との差 %1</source>
        <translation>%1 respecto a la hora local</translation>
    </message>
    <message>
        <source>%1 に夏時間開始 (%2)</source>
        <translation>Empieza el horario de verano: %1 (%2)</translation>
    </message>
    <message>
        <source>%1 に夏時間終了 (%2)</source>
        <translation>Termina el horario de verano: %1 (%2)</translation>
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
        <translation>+1</translation>
    </message>
    <message>
        <source>昨日</source>
        <comment>day column</comment>
        <extracomment>The place&apos;s date is the machine&apos;s yesterday.</extracomment>
        <translation>-1</translation>
    </message>
    <message>
        <source>%1日</source>
        <comment>day column: days ahead (+2) or behind (-2)</comment>
        <translation>%1</translation>
    </message>
</context>
<context>
    <name>model::Places</name>
    <message>
        <source>ロンドン</source>
        <translation>Londres</translation>
    </message>
    <message>
        <source>ストックホルム</source>
        <translation>Estocolmo</translation>
    </message>
    <message>
        <source>ベルリン</source>
        <translation>Berlín</translation>
    </message>
    <message>
        <source>シンガポール</source>
        <translation>Singapur</translation>
    </message>
    <message>
        <source>東京</source>
        <translation>Tokio</translation>
    </message>
    <message>
        <source>シドニー</source>
        <translation>Sídney</translation>
    </message>
    <message>
        <source>ホノルル</source>
        <translation>Honolulu</translation>
    </message>
    <message>
        <source>ロサンゼルス</source>
        <translation>Los Ángeles</translation>
    </message>
    <message>
        <source>ニューヨーク</source>
        <translation>Nueva York</translation>
    </message>
</context>
<context>
    <name>model::Real48</name>
    <message>
        <source>浮動小数点オーバーフロー</source>
        <translation>Desbordamiento de coma flotante</translation>
    </message>
</context>
<context>
    <name>model::RepeatDays</name>
    <message>
        <source>毎日</source>
        <translation>Todos los días</translation>
    </message>
    <message>
        <source>一度だけ</source>
        <translation>Una vez</translation>
    </message>
    <message>
        <source>〜</source>
        <comment>between the first and last day of a range</comment>
        <translation>–</translation>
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
        <translation>true o false</translation>
    </message>
    <message>
        <source>x,y の形の点</source>
        <translation>punto x,y</translation>
    </message>
    <message>
        <source>top-left、top-right、bottom-left、bottom-right、none のいずれか</source>
        <translation>top-left, top-right, bottom-left, bottom-right o none</translation>
    </message>
    <message>
        <source>最初の位置</source>
        <translation>posición inicial</translation>
    </message>
    <message>
        <source>時計より小さいずれ</source>
        <translation>desplazamiento menor que el reloj</translation>
    </message>
    <message>
        <source>x,y,幅,高さ の形の長方形</source>
        <translation>rectángulo x,y,ancho,alto</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>1 から 9 のゾーン</source>
        <translation>zona del 1 al 9</translation>
    </message>
    <message>
        <source>2024-01-07T09:05:00.000Z のような時刻</source>
        <translation>instante como 2024-01-07T09:05:00.000Z</translation>
    </message>
    <message>
        <source>簡易タイマーなし</source>
        <translation>ninguna cuenta atrás</translation>
    </message>
    <message>
        <source>Countdown/Due があるのに SoundAlarm も ShowMessage もないため、簡易タイマーなしとします</source>
        <translation>Countdown/Due está definido sin SoundAlarm ni ShowMessage; no se usa ninguna cuenta atrás</translation>
    </message>
    <message>
        <source>%1 か %2 の値</source>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>%1 が Shift-JIS で %2 バイトより長いため、収まるように切り詰めます</source>
        <translation>%1 ocupa más de %2 bytes en Shift-JIS; se recorta para que quepa</translation>
    </message>
    <message>
        <source>%1=%2 は、%3ではないため「%4」とします</source>
        <translation>%1=%2 no es válido (se espera: %3); se usa: %4</translation>
    </message>
    <message>
        <source>%1 から %2 の x,y</source>
        <translation>x,y de %1 a %2</translation>
    </message>
    <message>
        <source>x,y が %1 から %2、幅,高さ が 1 から %3 の長方形</source>
        <translation>rectángulo x,y,ancho,alto con x,y de %1 a %2 y ancho,alto de 1 a %3</translation>
    </message>
    <message>
        <source>、</source>
        <comment>between two names in a list</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 ほか %2 個</source>
        <translation>%1 y %2 más</translation>
    </message>
    <message>
        <source>%1 は使いません (時計は %2 個までです)</source>
        <translation>%1 no se usa (%2 relojes como máximo)</translation>
    </message>
    <message>
        <source>時計の知らないキー %1 は使いません</source>
        <translation>no se usan las claves que el reloj no conoce: %1</translation>
    </message>
    <message>
        <source>%1 は時計のグループの書き方 ([Face0]、[Countdown] など) と違うため使いません</source>
        <translation>no se usan los grupos no escritos como los del reloj ([Face0], [Countdown]...): %1</translation>
    </message>
    <message>
        <source>100、200、300、400 のいずれか</source>
        <translation>100, 200, 300 o 400</translation>
    </message>
    <message>
        <source>100、90、75、50 のいずれか</source>
        <translation>100, 90, 75 o 50</translation>
    </message>
    <message>
        <source>時間帯データベースの場所</source>
        <translation>lugar de la base de datos de zonas horarias</translation>
    </message>
    <message>
        <source>印の元の場所</source>
        <translation>lugar propio de la marca</translation>
    </message>
    <message>
        <source>%1 が %2 文字より長いか制御文字を含むため、切り詰めて整えます</source>
        <translation>%1 tiene más de %2 caracteres o contiene caracteres de control; se recorta y se limpia</translation>
    </message>
    <message>
        <source>時間帯データベースの場所をコンマで区切ったもの</source>
        <translation>lugares de la base de datos de zonas horarias separados por comas</translation>
    </message>
    <message>
        <source>08:30-17:00 のような勤務時間</source>
        <translation>horario laboral como 08:30-17:00</translation>
    </message>
    <message>
        <source>mon-fri、sun-thu のような曜日</source>
        <translation>días como mon-fri, sun-thu</translation>
    </message>
    <message>
        <source>その国の勤務日</source>
        <translation>días laborables del país</translation>
    </message>
    <message>
        <source>国コード (SE など)</source>
        <translation>un código de país (como SE)</translation>
    </message>
    <message>
        <source>時間帯の国</source>
        <translation>el país de la zona horaria</translation>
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
        <translation>Reloj mundial</translation>
    </message>
    <message>
        <source>簡易タイマー</source>
        <translation>Cuenta atrás</translation>
    </message>
    <message>
        <source>sekaidokei: アラームを鳴らせませんでした。サウンドサーバーもサウンドデバイスも応答しません</source>
        <translation>sekaidokei: no se pudo reproducir la alarma: no responde ningún servidor ni dispositivo de sonido</translation>
    </message>
    <message>
        <source>アラームとタイマー</source>
        <translation>Alarmas y temporizadores</translation>
    </message>
    <message>
        <source>sekaidokei: %1 を鳴らせないため、サウンドテーマの %2 を鳴らします</source>
        <translation>sekaidokei: %1 no se puede reproducir; suena %2 del tema de sonido en su lugar</translation>
    </message>
</context>
<context>
    <name>platform::Autostart</name>
    <message>
        <source>sekaidokei: %1 を書き込めません: %2</source>
        <translation>sekaidokei: no se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>sekaidokei: %1 を削除できません: %2</source>
        <translation>sekaidokei: no se puede eliminar %1: %2</translation>
    </message>
</context>
<context>
    <name>platform::DesktopNotification</name>
    <message>
        <source>世界時計</source>
        <translation>Reloj mundial</translation>
    </message>
</context>
<context>
    <name>platform::ErrorReport</name>
    <message>
        <source>世界時計</source>
        <translation>Reloj mundial</translation>
    </message>
    <message>
        <source>不明なエラー</source>
        <translation>Error desconocido</translation>
    </message>
</context>
<context>
    <name>platform::PlaceDirectory</name>
    <message>
        <source>ja</source>
        <extracomment>The language of this translation as ICU names it (en, de, pt_BR): the names of cities and countries are shown in it.</extracomment>
        <translation>es</translation>
    </message>
</context>
<context>
    <name>platform::SettingsStore</name>
    <message>
        <source>読めないため (%1)、初期設定を使います</source>
        <translation>no se puede leer (%1); se usan los valores predeterminados</translation>
    </message>
    <message>
        <source>書き込めないため、変更は保存されません</source>
        <translation>no se puede escribir: los cambios no se guardarán</translation>
    </message>
    <message>
        <source>sekaidokei: %1: %2。</source>
        <translation>sekaidokei: %1: %2</translation>
    </message>
    <message>
        <source>。</source>
        <comment>between two problems in one line</comment>
        <translation>; </translation>
    </message>
    <message>
        <source>sekaidokei: %1: 設定を書き込めません</source>
        <translation>sekaidokei: %1: no se pueden escribir los ajustes</translation>
    </message>
    <message>
        <source>%1 が二度以上あるため、最後の値を使います</source>
        <translation>indicado más de una vez, se usa el último valor: %1</translation>
    </message>
    <message>
        <source>フォルダ</source>
        <translation>una carpeta</translation>
    </message>
    <message>
        <source>FIFO</source>
        <translation>una FIFO</translation>
    </message>
    <message>
        <source>ソケット</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>デバイス</source>
        <translation>un dispositivo</translation>
    </message>
    <message>
        <source>ループするシンボリックリンク</source>
        <translation>un enlace simbólico en bucle</translation>
    </message>
    <message>
        <source>リンク先のないシンボリックリンク</source>
        <translation>un enlace simbólico a nada</translation>
    </message>
    <message>
        <source>ファイルでないもの</source>
        <translation>algo que no es un archivo</translation>
    </message>
    <message>
        <source>%1 へのシンボリックリンク</source>
        <translation>un enlace simbólico a %1</translation>
    </message>
    <message>
        <source>%1 でファイルではないため、初期設定を使い、何も書き込みません</source>
        <translation>es %1, no un archivo: se usan los valores predeterminados y no se escribe nada allí</translation>
    </message>
    <message>
        <source>設定フォルダがないため (HOME も XDG_CONFIG_HOME も絶対パスではありません)、初期設定を使い、何も書き込みません</source>
        <translation>no hay carpeta de configuración (ni HOME ni XDG_CONFIG_HOME es una ruta absoluta): se usan los valores predeterminados y no se escribe nada</translation>
    </message>
    <message>
        <source>ほか %1 件</source>
        <translation>y %1 más</translation>
    </message>
    <message>
        <source>sekaidokei: %1: ファイルではないため、何も書き込みません</source>
        <translation>sekaidokei: %1: no es un archivo: no se escribe nada allí</translation>
    </message>
    <message>
        <source>%1 行目</source>
        <translation>línea %1</translation>
    </message>
    <message>
        <source>%1 に UTF-8 の文字ではないバイトがあり、� として読みます</source>
        <translation>los bytes que no son texto UTF-8 se leen como �: %1</translation>
    </message>
    <message>
        <source>%1 行目「%2」</source>
        <translation>línea %1 «%2»</translation>
    </message>
    <message>
        <source>設定ではない行 %1 は使いません</source>
        <translation>no se usan las líneas que no son ajustes: %1</translation>
    </message>
    <message>
        <source>%1 バイトより大きいため読みません。初期設定を使い、最初の変更の前にファイルをそのまま横に残します</source>
        <translation>ocupa más de %1 bytes y no se lee: se usan los valores predeterminados y el archivo se conserva tal cual al lado antes del primer cambio</translation>
    </message>
    <message>
        <source>sekaidokei: %1 は全部は読めなかったため、上書きする前に %2 として残しました</source>
        <translation>sekaidokei: %1 no se pudo leer entero: se conservó como %2 antes de sobrescribirlo</translation>
    </message>
    <message>
        <source>sekaidokei: %1: %2 バイトより大きくなるため書き込みません</source>
        <translation>sekaidokei: %1: los ajustes ocuparían más de %2 bytes y no se escriben</translation>
    </message>
    <message>
        <source>sekaidokei: %1 は全部は読めなかったため、%2 として残せないうちは上書きしません</source>
        <translation>sekaidokei: %1 no se pudo leer entero ni conservar como %2: no se sobrescribe</translation>
    </message>
</context>
<context>
    <name>ui::AlarmsController</name>
    <message>
        <source>アラームとタイマー...(&amp;M)</source>
        <translation>Alarmas y tem&amp;porizadores...</translation>
    </message>
</context>
<context>
    <name>ui::AlarmsWindow</name>
    <message>
        <source>場所を探す...(&amp;E)</source>
        <translation>&amp;Buscar un lugar...</translation>
    </message>
    <message>
        <source>音を鳴らす(&amp;O)</source>
        <translation>Reproducir &amp;sonido</translation>
    </message>
    <message>
        <source>窓を出す(&amp;W)</source>
        <translation>Mostrar una &amp;ventana</translation>
    </message>
    <message>
        <source>追加(&amp;A)</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <source>変更(&amp;C)</source>
        <translation>&amp;Modificar</translation>
    </message>
    <message>
        <source>削除(&amp;D)</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>アラームとタイマー</source>
        <translation>Alarmas y temporizadores</translation>
    </message>
    <message>
        <source>アラーム</source>
        <translation>Alarmas</translation>
    </message>
    <message>
        <source>時刻</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>場所</source>
        <translation>Lugar</translation>
    </message>
    <message>
        <source>曜日</source>
        <translation>Días</translation>
    </message>
    <message>
        <source>名前</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>知らせ方</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>次に鳴る時刻</source>
        <translation>Próxima alarma</translation>
    </message>
    <message>
        <source>場所を探す</source>
        <translation>Buscar un lugar</translation>
    </message>
    <message>
        <source>月</source>
        <translation>lu</translation>
    </message>
    <message>
        <source>火</source>
        <translation>ma</translation>
    </message>
    <message>
        <source>水</source>
        <translation>mi</translation>
    </message>
    <message>
        <source>木</source>
        <translation>ju</translation>
    </message>
    <message>
        <source>金</source>
        <translation>vi</translation>
    </message>
    <message>
        <source>土</source>
        <translation>sá</translation>
    </message>
    <message>
        <source>日</source>
        <translation>do</translation>
    </message>
    <message>
        <source>月曜日</source>
        <translation>lunes</translation>
    </message>
    <message>
        <source>火曜日</source>
        <translation>martes</translation>
    </message>
    <message>
        <source>水曜日</source>
        <translation>miércoles</translation>
    </message>
    <message>
        <source>木曜日</source>
        <translation>jueves</translation>
    </message>
    <message>
        <source>金曜日</source>
        <translation>viernes</translation>
    </message>
    <message>
        <source>土曜日</source>
        <translation>sábado</translation>
    </message>
    <message>
        <source>日曜日</source>
        <translation>domingo</translation>
    </message>
    <message>
        <source>アラームの名前</source>
        <translation>Nombre de la alarma</translation>
    </message>
    <message>
        <source>時刻(&amp;H):</source>
        <translation>&amp;Hora:</translation>
    </message>
    <message>
        <source>場所(&amp;P):</source>
        <translation>&amp;Lugar:</translation>
    </message>
    <message>
        <source>繰り返す曜日:</source>
        <translation>Repetir:</translation>
    </message>
    <message>
        <source>名前(&amp;L):</source>
        <translation>&amp;Nombre:</translation>
    </message>
    <message>
        <source>アラーム %1</source>
        <comment>the alarm&apos;s time</comment>
        <translation>Alarma %1</translation>
    </message>
    <message>
        <source>音</source>
        <translation>sonido</translation>
    </message>
    <message>
        <source>窓</source>
        <translation>ventana</translation>
    </message>
</context>
<context>
    <name>ui::ClockFace</name>
    <message>
        <source>ほしまるの世界時計 Ver2.1</source>
        <translation>Reloj mundial de Hoshimaru Ver2.1</translation>
    </message>
    <message>
        <source>ストップウォッチ計測中</source>
        <translation>Cronómetro en marcha</translation>
    </message>
</context>
<context>
    <name>ui::ClockMenu</name>
    <message>
        <source>常に手前に表示(&amp;T)</source>
        <translation>Siempre &amp;encima</translation>
    </message>
    <message>
        <source>すべてのワークスペースに表示(&amp;W)</source>
        <translation>En todos los espacios de &amp;trabajo</translation>
    </message>
    <message>
        <source>ログイン時に起動(&amp;L)</source>
        <translation>Iniciar al iniciar &amp;sesión</translation>
    </message>
    <message>
        <source>大きさ(&amp;Z)</source>
        <translation>Ta&amp;maño</translation>
    </message>
    <message>
        <source>不透明度(&amp;O)</source>
        <translation>&amp;Opacidad</translation>
    </message>
    <message>
        <source>不透明度は、コンポジットマネージャーが動いているデスクトップでだけ表示されます</source>
        <translation>La opacidad solo se ve en un escritorio con un gestor de composición</translation>
    </message>
    <message>
        <source>タスクバーに表示(&amp;B)</source>
        <translation>Mostrar e&amp;n la barra de tareas</translation>
    </message>
</context>
<context>
    <name>ui::CountdownController</name>
    <message>
        <source>使用法及び時計配置...(&amp;S)</source>
        <translation>&amp;Uso y posición del reloj...</translation>
    </message>
</context>
<context>
    <name>ui::FaceSettingsButton</name>
    <message>
        <source>使用法と時計配置・簡易タイマーの設定を開く</source>
        <translation>Abrir el modo de uso, la posición del reloj y la cuenta atrás</translation>
    </message>
    <message>
        <source>簡易タイマー動作中</source>
        <translation>Cuenta atrás en marcha</translation>
    </message>
    <message>
        <source>簡易タイマー停止中</source>
        <translation>Cuenta atrás detenida</translation>
    </message>
    <message>
        <source>プレビュー中: %1</source>
        <extracomment>The small button&apos;s name while every face shows another moment than now (%1: what the button opens).</extracomment>
        <translation>Vista previa: %1</translation>
    </message>
</context>
<context>
    <name>ui::FacesController</name>
    <message>
        <source>時計を追加(&amp;A)</source>
        <translation>Aña&amp;dir un reloj</translation>
    </message>
    <message>
        <source>この時計を閉じる(&amp;C)</source>
        <translation>&amp;Cerrar este reloj</translation>
    </message>
</context>
<context>
    <name>ui::MeetingPlanner</name>
    <message>
        <source>会議の時間を探す...(&amp;F)</source>
        <translation>&amp;Buscar hora de reunión...</translation>
    </message>
</context>
<context>
    <name>ui::PercentMenu</name>
    <message>
        <source>&amp;%1 %</source>
        <translation>&amp;%1&#xa0;%</translation>
    </message>
</context>
<context>
    <name>ui::PlacePicker</name>
    <message>
        <source>場所の選択</source>
        <translation>Elegir un lugar</translation>
    </message>
    <message>
        <source>都市、国、時間帯、UTC からの差 (+5:30)</source>
        <translation>Ciudad, país, zona horaria, diferencia con UTC (+5:30)</translation>
    </message>
    <message>
        <source>見つかった場所</source>
        <translation>Lugares encontrados</translation>
    </message>
    <message>
        <source>元の場所に戻す</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>名前(&amp;N):</source>
        <translation>&amp;Nombre:</translation>
    </message>
    <message>
        <source>検索(&amp;S):</source>
        <translation>&amp;Buscar:</translation>
    </message>
    <message>
        <source>場所の選択 — 印 %1</source>
        <comment>the mark&apos;s letter</comment>
        <translation>Elegir un lugar — marca %1</translation>
    </message>
    <message>
        <source>場所の選択 — %1</source>
        <comment>the alarm</comment>
        <translation>Elegir un lugar — %1</translation>
    </message>
</context>
<context>
    <name>ui::PlaceTable</name>
    <message>
        <source>見つかりません。国名や +5:30 でも探せます</source>
        <translation>No se encontró nada. Pruebe con un país o una diferencia como +5:30</translation>
    </message>
    <message>
        <source>都市</source>
        <translation>Ciudad</translation>
    </message>
    <message>
        <source>国</source>
        <translation>País</translation>
    </message>
    <message>
        <source>時刻</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>日</source>
        <comment>column: the place&apos;s day against the machine&apos;s</comment>
        <translation>Día</translation>
    </message>
    <message>
        <source>UTC からの差</source>
        <translation>Diferencia con UTC</translation>
    </message>
</context>
<context>
    <name>ui::PlacesController</name>
    <message>
        <source>実際の時刻で表示(&amp;R)</source>
        <translation>Mostrar horas locales &amp;reales</translation>
    </message>
    <message>
        <source>この印の場所...(&amp;P)</source>
        <translation>Elegir un &amp;lugar para esta marca...</translation>
    </message>
</context>
<context>
    <name>ui::PlannerWindow</name>
    <message>
        <source>会議の時間を探す</source>
        <translation>Buscar hora de reunión</translation>
    </message>
    <message>
        <source>前の日</source>
        <translation>Día anterior</translation>
    </message>
    <message>
        <source>今日</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>次の日</source>
        <translation>Día siguiente</translation>
    </message>
    <message>
        <source>日付</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>場所ごとの時刻</source>
        <translation>Horas por lugar</translation>
    </message>
    <message>
        <source>次の重なり ▶</source>
        <translation>Siguiente coincidencia ▶</translation>
    </message>
    <message>
        <source>次の重なり</source>
        <translation>Siguiente coincidencia</translation>
    </message>
    <message>
        <source>場所を追加...</source>
        <translation>Añadir lugar...</translation>
    </message>
    <message>
        <source>場所を追加</source>
        <translation>Añadir lugar</translation>
    </message>
    <message>
        <source>選んだ場所の勤務時間</source>
        <translation>Horario del lugar elegido</translation>
    </message>
    <message>
        <source>選んだ場所の勤務日</source>
        <translation>Días laborables del lugar elegido</translation>
    </message>
    <message>
        <source>勤務時間を設定</source>
        <translation>Fijar horario</translation>
    </message>
    <message>
        <source>コピー</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>選んだ時刻をコピー</source>
        <translation>Copiar la hora elegida</translation>
    </message>
    <message>
        <source>会議の件名</source>
        <translation>Asunto de la reunión</translation>
    </message>
    <message>
        <source>会議の長さ</source>
        <translation>Duración de la reunión</translation>
    </message>
    <message>
        <source>招待状を保存...</source>
        <translation>Guardar invitación...</translation>
    </message>
    <message>
        <source>招待状を保存</source>
        <translation>Guardar invitación</translation>
    </message>
    <message>
        <source>勤務時間(&amp;H):</source>
        <translation>&amp;Horario:</translation>
    </message>
    <message>
        <source>勤務日(&amp;W):</source>
        <translation>&amp;Días laborables:</translation>
    </message>
    <message>
        <source>会議</source>
        <translation>Reunión</translation>
    </message>
    <message>
        <source>全員の勤務時間</source>
        <translation>Horario laboral de todos</translation>
    </message>
    <message>
        <source>%1 %2 %3 %4</source>
        <extracomment>A cell of the planner as assistive technology reads it: place, day and time, its state.</extracomment>
        <translation>%1 %2 %3 %4</translation>
    </message>
    <message>
        <source>%1を外す</source>
        <translation>Quitar %1</translation>
    </message>
    <message>
        <source>14 日以内に重なる日はありません</source>
        <translation>Ningún día en común en los próximos 14 días</translation>
    </message>
    <message>
        <source>先に表の時刻を選んでください。</source>
        <translation>Elija primero una hora en la tabla.</translation>
    </message>
    <message>
        <source>iCalendar ファイル (*.ics)</source>
        <translation>Archivos iCalendar (*.ics)</translation>
    </message>
    <message>
        <source>%1 に書き込めません。</source>
        <translation>No se puede escribir %1.</translation>
    </message>
    <message>
        <source>招待状をカレンダーで開きますか?</source>
        <translation>¿Abrir la invitación en el calendario?</translation>
    </message>
    <message>
        <source>勤務時間は 09:00-18:00、勤務日は mon-fri のように書いてください。</source>
        <translation>Escriba el horario como 09:00-18:00 y los días laborables como mon-fri.</translation>
    </message>
</context>
<context>
    <name>ui::PreviewController</name>
    <message>
        <source>時刻を指定して表示...(&amp;V)</source>
        <translation>Mostrar una &amp;hora...</translation>
    </message>
    <message>
        <source>現在時刻に戻る(&amp;N)</source>
        <translation>&amp;Volver a la hora actual</translation>
    </message>
    <message>
        <source>%1&#x3000;(%2時間)</source>
        <extracomment>A mark to choose in Show a Time (%1), with its hours ahead of the machine&apos;s local time (%2: &quot;+1&quot;, &quot;-9&quot;).</extracomment>
        <translation>%1 (%2 h)</translation>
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
        <translation>Alarma (tema de sonido)</translation>
    </message>
    <message>
        <source>完了 (サウンドテーマ)</source>
        <translation>Completado (tema de sonido)</translation>
    </message>
    <message>
        <source>ベル (サウンドテーマ)</source>
        <translation>Campana (tema de sonido)</translation>
    </message>
    <message>
        <source>メッセージ (サウンドテーマ)</source>
        <translation>Mensaje (tema de sonido)</translation>
    </message>
    <message>
        <source>試聴</source>
        <translation>Probar</translation>
    </message>
    <message>
        <source>音のファイル</source>
        <translation>Archivo de sonido</translation>
    </message>
    <message>
        <source>音のファイル (*.wav *.ogg *.oga *.flac)</source>
        <translation>Archivos de sonido (*.wav *.ogg *.oga *.flac)</translation>
    </message>
    <message>
        <source>音</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>ファイルを選ぶ...</source>
        <translation>Elegir un archivo...</translation>
    </message>
    <message>
        <source> 分</source>
        <translation> min</translation>
    </message>
    <message>
        <source>再通知までの分</source>
        <translation>Minutos de aplazamiento</translation>
    </message>
    <message>
        <source>鳴り続ける分</source>
        <translation>Minutos que suena sin respuesta</translation>
    </message>
    <message>
        <source>音:</source>
        <translation>Sonido:</translation>
    </message>
    <message>
        <source>再通知まで:</source>
        <translation>Posponer durante:</translation>
    </message>
    <message>
        <source>止めないときに鳴る長さ:</source>
        <translation>Suena sin respuesta durante:</translation>
    </message>
    <message>
        <source>この音は鳴らせないため、代わりにサウンドテーマのアラームの音が鳴ります</source>
        <translation>Este sonido no se puede reproducir: suena en su lugar el sonido de alarma del tema</translation>
    </message>
    <message>
        <source>音を鳴らせません: サウンドサーバーもサウンドデバイスも応答しません</source>
        <translation>No se puede reproducir ningún sonido: no responde ningún servidor ni dispositivo de sonido</translation>
    </message>
</context>
<context>
    <name>ui::RingWindow</name>
    <message>
        <source>止める(&amp;S)</source>
        <translation>&amp;Detener</translation>
    </message>
    <message>
        <source>すべて止める(&amp;A)</source>
        <translation>Detener &amp;todo</translation>
    </message>
    <message>
        <source>すべて止める</source>
        <translation>Detener todo</translation>
    </message>
    <message>
        <source>%1 を止める</source>
        <translation>Detener %1</translation>
    </message>
    <message>
        <source>%1分後に再通知(&amp;Z)</source>
        <translation>&amp;Posponer %1 min</translation>
    </message>
    <message>
        <source>%1 を%2分後に再通知</source>
        <translation>Posponer %1 durante %2 min</translation>
    </message>
</context>
<context>
    <name>ui::RingingAlarms</name>
    <message>
        <source>止める</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>%1分後に再通知</source>
        <translation>Posponer %1 min</translation>
    </message>
</context>
<context>
    <name>ui::SettingsDialog</name>
    <message>
        <source>じっちゃんの名にかけて時間だよ～！</source>
        <translation>¡Por mi abuelo, es la hora!</translation>
    </message>
    <message>
        <source>動作中</source>
        <translation>Activo</translation>
    </message>
    <message>
        <source>停止中</source>
        <translation>Parado</translation>
    </message>
</context>
<context>
    <name>ui::ShowTimeWindow</name>
    <message>
        <source>時刻を指定して表示</source>
        <translation>Mostrar una hora</translation>
    </message>
    <message>
        <source>表示</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>時刻(&amp;T):</source>
        <translation>&amp;Hora:</translation>
    </message>
    <message>
        <source>日付(&amp;D):</source>
        <translation>&amp;Fecha:</translation>
    </message>
    <message>
        <source>場所(&amp;P):</source>
        <translation>&amp;Lugar:</translation>
    </message>
</context>
<context>
    <name>ui::SkinController</name>
    <message>
        <source>スキン %1 を読み込めません: %2</source>
        <translation>no se puede leer el aspecto %1: %2</translation>
    </message>
</context>
<context>
    <name>ui::SkinMenu</name>
    <message>
        <source>スキン(&amp;K)</source>
        <translation>&amp;Aspecto</translation>
    </message>
    <message>
        <source>スキンのフォルダーを開く(&amp;O)</source>
        <translation>&amp;Abrir la carpeta de aspectos</translation>
    </message>
</context>
<context>
    <name>ui::StopwatchPanel</name>
    <message>
        <source>ストップウォッチ</source>
        <translation>Cronómetro</translation>
    </message>
    <message>
        <source>スタート</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>ストップ</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>ラップ</source>
        <translation>Vuelta</translation>
    </message>
    <message>
        <source>リセット</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>ストップウォッチの時間</source>
        <translation>Tiempo del cronómetro</translation>
    </message>
    <message>
        <source>ラップの一覧</source>
        <translation>Vueltas</translation>
    </message>
    <message>
        <source>番号</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>合計</source>
        <translation>Total</translation>
    </message>
</context>
<context>
    <name>ui::TimersPanel</name>
    <message>
        <source>タイマー</source>
        <translation>Temporizadores</translation>
    </message>
    <message>
        <source>開始(&amp;T)</source>
        <translation>&amp;Iniciar</translation>
    </message>
    <message>
        <source>一時停止(&amp;U)</source>
        <translation>&amp;Pausar</translation>
    </message>
    <message>
        <source>再開(&amp;S)</source>
        <translation>&amp;Reanudar</translation>
    </message>
    <message>
        <source>取り消し(&amp;X)</source>
        <translation>Cancelar &amp;temporizador</translation>
    </message>
    <message>
        <source>残り</source>
        <translation>Restante</translation>
    </message>
    <message>
        <source>名前</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>状態</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>時間</source>
        <translation>horas</translation>
    </message>
    <message>
        <source>分</source>
        <translation>minutos</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>segundos</translation>
    </message>
    <message>
        <source>タイマーの名前</source>
        <translation>Nombre del temporizador</translation>
    </message>
    <message>
        <source>長さ(&amp;N):</source>
        <translation>&amp;Duración:</translation>
    </message>
    <message>
        <source>名前(&amp;B):</source>
        <translation>N&amp;ombre:</translation>
    </message>
    <message>
        <source>一時停止中</source>
        <translation>En pausa</translation>
    </message>
</context>
</TS>
