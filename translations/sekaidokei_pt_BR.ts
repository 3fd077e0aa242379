<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="ja">
<context>
    <name>AlarmClock</name>
    <message>
        <source>%1 に鳴る予定でした (%2 のタイマー)</source>
        <translation>Deveria tocar às %1 (temporizador de %2)</translation>
    </message>
    <message>
        <source>%1 のタイマー</source>
        <translation>Temporizador de %1</translation>
    </message>
    <message>
        <source>このコンピューターの時刻</source>
        <translation>Horário deste computador</translation>
    </message>
    <message>
        <source>%1 に鳴る予定でした (%2)</source>
        <translation>Deveria tocar às %1 (%2)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>「%1」という名前のタイマーはありません</source>
        <translation>nenhum temporizador se chama “%1”</translation>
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
        <translation>Prévia: %1:%2 (%3) %4</translation>
    </message>
    <message>
        <source>%1の時刻 %2 %3時%4分</source>
        <extracomment>The face in words: where (a zone or a place), the date in full (as the language writes it), hour and minute.</extracomment>
        <translation>Horário de %1: %2, %3:%4</translation>
    </message>
</context>
<context>
    <name>MessageWindow</name>
    <message>
        <source>簡易タイマーからのメッセージ</source>
        <translation>Mensagem do temporizador rápido</translation>
    </message>
    <message>
        <source>メッセージ</source>
        <translation>Mensagem</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>使用法及び時計配置</source>
        <translation>Uso e posição do relógio</translation>
    </message>
    <message>
        <source>今から</source>
        <extracomment>Shown in a space 49 pixels wide.</extracomment>
        <translation>Em</translation>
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
        <translation>Mais horas</translation>
    </message>
    <message>
        <source>分を減らす</source>
        <translation>Menos minutos</translation>
    </message>
    <message>
        <source>分を増やす</source>
        <translation>Mais minutos</translation>
    </message>
    <message>
        <source>アラーム音を鳴らす</source>
        <translation>Tocar o alarme</translation>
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
        <translation>    [Como usar o relógio mundial de Hoshimaru]

1. Usando o relógio
   Clique com o botão esquerdo em uma das marcas
 E, S, G, S, J, A, H, W e E na parte de baixo do
 relógio para mostrar a hora padrão do país que
 ela representa.
   O relógio foi feito principalmente para uso na
 Internet; desculpe a escolha desigual das
 regiões.

2. Posicionando o relógio
   Os quatro botões de seta abaixo colocam o
 relógio no canto superior esquerdo, superior
 direito, inferior esquerdo ou inferior direito da
 tela.
   Para colocá-lo em outro lugar, clique duas
 vezes no relógio com o botão esquerdo para
 mostrar a barra de título e arraste a barra de
 título.
   Clique duas vezes no relógio de novo para
 ocultar a barra de título.

3. Configurando o temporizador rápido
   Escolha as horas e os minutos desejados.
   Marque a caixa “Tocar o alarme” e/ou “Mostrar
 MSG”.
   O temporizador começa quando você pressiona o
 botão “Definir”.
   Enquanto o temporizador está em andamento, o
 centro do botão de configurações no canto
 inferior direito do relógio fica preto.
   Com “Mostrar MSG” escolhido, você pode digitar
 no campo “MSG” a mensagem a ser mostrada.

4. Outras observações
   Este relógio mundial não leva em conta o
 horário de verão nem outros costumes de horário
 local de cada país.
   Use-o com cuidado, por sua conta e risco.</translation>
    </message>
    <message>
        <source>時計終了</source>
        <extracomment>Shown in a space 58 pixels wide.</extracomment>
        <translation>Sair</translation>
    </message>
    <message>
        <source>ＯＫ</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>時計配置</source>
        <translation>Posição do relógio</translation>
    </message>
    <message>
        <source>左上</source>
        <translation>Superior esquerdo</translation>
    </message>
    <message>
        <source>右上</source>
        <translation>Superior direito</translation>
    </message>
    <message>
        <source>左下</source>
        <translation>Inferior esquerdo</translation>
    </message>
    <message>
        <source>右下</source>
        <translation>Inferior direito</translation>
    </message>
    <message>
        <source>簡易タイマー</source>
        <translation>Temporizador</translation>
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
        <translation>Mensagem</translation>
    </message>
    <message>
        <source>じっちゃんの名にかけて時間だよ～！</source>
        <translation>Pelo meu avô, chegou a hora!</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>Definir</translation>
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
        <translation>Sa&amp;ir do relógio</translation>
    </message>
</context>
<context>
    <name>app::CommandLine</name>
    <message>
        <source>不明なオプション &apos;%1&apos;</source>
        <translation>opção desconhecida “%1”</translation>
    </message>
    <message>
        <source>予期しない引数 &apos;%1&apos;</source>
        <translation>argumento inesperado “%1”</translation>
    </message>
    <message>
        <source>詳しくは &apos;%1 --help&apos; を実行してください。</source>
        <translation>Experimente “%1 --help” para mais informações.</translation>
    </message>
    <message>
        <source>動いている時計はありません</source>
        <translation>nenhum relógio está em execução</translation>
    </message>
    <message>
        <source>動いている時計が応答しません</source>
        <translation>o relógio em execução não responde</translation>
    </message>
    <message>
        <source>オプション &apos;%1&apos; に値がありません</source>
        <translation>a opção “%1” precisa de um valor</translation>
    </message>
    <message>
        <source>スキン &apos;%1&apos; が見つかりません</source>
        <translation>nenhum tema “%1” foi encontrado</translation>
    </message>
    <message>
        <source>--timer の &apos;%1&apos; は時間の長さではありません (例: 25m、1h30m、90s、0:04:00)</source>
        <translation>--timer: “%1” não é uma duração (ex.: 25m, 1h30m, 90s, 0:04:00)</translation>
    </message>
    <message>
        <source>--alarm の &apos;%1&apos; は HH:MM の時刻ではありません</source>
        <translation>--alarm: “%1” não é um horário HH:MM</translation>
    </message>
    <message>
        <source>--place の &apos;%1&apos; はタイムゾーンの ID でも local でもありません</source>
        <translation>--place: “%1” não é um ID de fuso horário nem local</translation>
    </message>
    <message>
        <source>--repeat の &apos;%1&apos; は曜日ではありません (例: mon-fri、sat,sun、daily)</source>
        <translation>--repeat: “%1” não é uma lista de dias (ex.: mon-fri, sat,sun, daily)</translation>
    </message>
    <message>
        <source>%1 は --alarm と使います</source>
        <translation>%1 é usado com --alarm</translation>
    </message>
    <message>
        <source>%1 は --timer か --alarm と使います</source>
        <translation>%1 é usado com --timer ou --alarm</translation>
    </message>
    <message>
        <source>--date の &apos;%1&apos; は YYYY-MM-DD の日付ではありません</source>
        <translation>--date: “%1” não é uma data YYYY-MM-DD</translation>
    </message>
    <message>
        <source>--places の &apos;%1&apos; はタイムゾーンの ID ではありません</source>
        <translation>--places: “%1” não é um ID de fuso horário</translation>
    </message>
    <message>
        <source>%1 は --meeting-times と使います</source>
        <translation>%1 é usado com --meeting-times</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR も代わりの一時フォルダーも使えるフォルダーではないため、動いている時計に届きません</source>
        <translation>nem XDG_RUNTIME_DIR nem a alternativa na pasta temporária podem ser usados, então nenhum relógio em execução pode ser alcançado</translation>
    </message>
    <message>
        <source>この設定フォルダーの時計が動いていますが、2 秒以内に届きません</source>
        <translation>um relógio está em execução com estas configurações, mas não pode ser alcançado em 2 s</translation>
    </message>
    <message>
        <source>動いている時計の答えを読み取れません</source>
        <translation>não é possível ler a resposta do relógio em execução</translation>
    </message>
    <message>
        <source>%1 は一度だけ指定できます</source>
        <translation>%1 só pode ser informado uma vez</translation>
    </message>
    <message>
        <source>%1 の値に制御文字があります</source>
        <translation>o valor de %1 contém um caractere de controle</translation>
    </message>
    <message>
        <source>--label は %1 文字までです (%2 文字あります)</source>
        <translation>--label aceita no máximo %1 caracteres (este tem %2)</translation>
    </message>
    <message>
        <source>設定ファイルに書き込めないため、次の起動では残りません</source>
        <translation>não é possível gravar o arquivo de configurações, então isso não estará lá na próxima inicialização</translation>
    </message>
    <message>
        <source>--sound の &apos;%1&apos; はサウンドテーマの音 (alarm-clock-elapsed、complete、bell、message) でも WAV、OGG、FLAC のファイルでもありません</source>
        <translation>--sound: “%1” não é um som do tema (alarm-clock-elapsed, complete, bell, message) nem um arquivo WAV, OGG ou FLAC</translation>
    </message>
    <message>
        <source>--sound のファイル &apos;%1&apos; が見つかりません</source>
        <translation>--sound: o arquivo “%1” não existe</translation>
    </message>
    <message>
        <source>--snooze の &apos;%1&apos; は 1 から 60 分までの分単位の長さではありません (例: 10m)</source>
        <translation>--snooze: “%1” não é uma duração em minutos inteiros de 1 a 60 (ex.: 10m)</translation>
    </message>
    <message>
        <source>--give-up の &apos;%1&apos; は 1 から 30 分までの分単位の長さではありません (例: 10m)</source>
        <translation>--give-up: “%1” não é uma duração em minutos inteiros de 1 a 30 (ex.: 10m)</translation>
    </message>
    <message>
        <source>%1 と %2 は一緒に使えません</source>
        <translation>%1 não pode ser usado com %2</translation>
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
        <translation>Uso: sekaidokei [OPÇÃO]...
Relógio mundial (sekaidokei): um pequeno relógio mundial para a área de trabalho.

  --real-zones  as nove marcas de zona representam Londres, Estocolmo, Berlim,
                Singapura, Tóquio, Sydney, Honolulu, Los Angeles e Nova York e
                mostram o horário local real, com horário de verão; sem esta
                opção, cada zona é uma diferença fixa em relação ao horário
                local deste computador
  --skin TEMA   mostrar o tema da pasta TEMA, ou o tema chamado TEMA (entre os
                do usuário e os instalados), também na próxima inicialização
  --timer TEMPO iniciar um temporizador (TEMPO ex.: 25m, 1h30m, 90s, 0:04:00)
  --alarm HH:MM tocar um alarme nesse horário
  --place ZONA  o local do horário de --alarm (um ID de fuso horário como
                America/New_York, ou local: o horário deste computador)
  --repeat DIAS os dias em que --alarm se repete (ex.: mon-fri, sat,sun, daily;
                sem esta opção, uma vez)
  --label NOME  o nome de --timer ou de --alarm
  --sound SOM   o som de --timer ou de --alarm: alarm-clock-elapsed do tema
                de som (sem esta opção), complete, bell, message ou um
                arquivo WAV, OGG ou FLAC
  --snooze DURAÇÃO  quanto --timer ou --alarm adiado espera (de 1m a 60m;
                5m sem esta opção)
  --give-up DURAÇÃO  quanto --timer ou --alarm toca sem resposta
                (de 1m a 30m; 5m sem esta opção)
  --list        mostrar os alarmes e temporizadores do relógio em execução, um
                por linha
  --pause NOME  pausar os temporizadores com esse nome do relógio em execução
  --resume NOME retomar os temporizadores pausados com esse nome
  --meeting-times
                mostrar quando os horários de trabalho de todos se sobrepõem
                naquele dia, um intervalo por linha (nenhum relógio abre; sem
                sobreposição: no overlap e o próximo dia com uma)
  --date YYYY-MM-DD
                o dia de --meeting-times (sem esta opção, hoje)
  --places ZONA,...
                os locais de --meeting-times (IDs de fuso horário como
                Asia/Tokyo,Europe/London; sem esta opção, os locais que o
                relógio mostra)
  --quit        encerrar o relógio em execução
  --help        mostrar esta ajuda e sair
  --version     mostrar a versão e sair

As cinco imagens do relógio, bd.bmp, flag.bmp, ns.bmp, nl.bmp e yo.bmp, são
lidas da pasta de trabalho ou da pasta do tema escolhido.
Enquanto um relógio está em execução, nenhum outro abre: o que está em execução
abre sua janela “Uso e posição do relógio”.
</translation>
    </message>
</context>
<context>
    <name>face::PictureErrors</name>
    <message>
        <source>ﾌｧｲﾙ %1 は開けません</source>
        <translation>Não é possível abrir o arquivo %1</translation>
    </message>
    <message>
        <source>ﾋﾞｯﾄﾏｯﾌﾟｲﾒｰｼﾞが不正です</source>
        <translation>A imagem bitmap não é válida</translation>
    </message>
    <message>
        <source>%1 は %2 x %3 で、%4 x %5 ではありません</source>
        <translation>%1 tem %2 x %3, não %4 x %5</translation>
    </message>
    <message>
        <source>%1 は %2 x %3 で、%4 x %5 を超えています</source>
        <translation>%1 tem %2 x %3, maior que %4 x %5</translation>
    </message>
</context>
<context>
    <name>model::AlarmSettings</name>
    <message>
        <source>%1=%2 は true か false の値ではないため「%3」とします</source>
        <translation>%1=%2 não é true nem false; usado: %3</translation>
    </message>
    <message>
        <source>[%1] の Time、Place か Due が使えないため、このアラームは使いません</source>
        <translation>Time, Place ou Due de [%1] não pode ser usado; o alarme não é usado</translation>
    </message>
    <message>
        <source>%1=%2 は曜日ではないため「once」とします</source>
        <translation>%1=%2 não é uma lista de dias; usado: once</translation>
    </message>
    <message>
        <source>[%1] の Due か Duration が使えないため、このタイマーは使いません</source>
        <translation>Due ou Duration de [%1] não pode ser usado; o temporizador não é usado</translation>
    </message>
    <message>
        <source>ラベルは %1 文字までです (%2 文字あります)</source>
        <translation>um nome tem no máximo %1 caracteres (este tem %2)</translation>
    </message>
    <message>
        <source>アラームは %1 個までです。追加する前にどれかを削除してください</source>
        <translation>pode haver no máximo %1 alarmes: exclua um antes de adicionar outro</translation>
    </message>
    <message>
        <source>タイマーは %1 個までです。追加する前にどれかを取り消してください</source>
        <translation>pode haver no máximo %1 temporizadores: cancele um antes de iniciar outro</translation>
    </message>
    <message>
        <source>%1=%2 は分の数ではないため「%3」とします</source>
        <translation>%1=%2 não é um número de minutos; usado: %3</translation>
    </message>
    <message>
        <source>%1=%2 は %3 から %4 までではないため「%5」とします</source>
        <translation>%1=%2 não está entre %3 e %4; usado: %5</translation>
    </message>
    <message>
        <source>%1=%2 はサウンドテーマの音の名前でもサウンドファイルのフルパスでもないため「%3」とします</source>
        <translation>%1=%2 não é o nome de um som do tema nem o caminho completo de um arquivo de som; usado: %3</translation>
    </message>
    <message>
        <source>[%1] の Left か Duration が使えないため、このタイマーは使いません</source>
        <translation>Left ou Duration de [%1] não pode ser usado; o temporizador não é usado</translation>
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
        <translation>Nenhum horário em comum</translation>
    </message>
    <message>
        <source>%1–%2 (%3)</source>
        <comment>from, to, length</comment>
        <translation>%1–%2 (%3)</translation>
    </message>
    <message>
        <source>重なる時間: %1</source>
        <translation>Horários em comum: %1</translation>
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
        <translation>No trabalho</translation>
    </message>
    <message>
        <source>勤務時間外</source>
        <translation>Fora do expediente</translation>
    </message>
    <message>
        <source>就寝中</source>
        <translation>Dormindo</translation>
    </message>
    <message>
        <source>休日</source>
        <translation>Folga</translation>
    </message>
    <message>
        <source>勤務時間 (あと%1)</source>
        <translation>No trabalho (faltam %1)</translation>
    </message>
</context>
<context>
    <name>model::PlaceSearch</name>
    <message>
        <source>月</source>
        <translation>seg</translation>
    </message>
    <message>
        <source>火</source>
        <translation>ter</translation>
    </message>
    <message>
        <source>水</source>
        <translation>qua</translation>
    </message>
    <message>
        <source>木</source>
        <translation>qui</translation>
    </message>
    <message>
        <source>金</source>
        <translation>sex</translation>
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
        <translation>%1 em relação ao horário local</translation>
    </message>
    <message>
        <source>%1 に夏時間開始 (%2)</source>
        <translation>Início do horário de verão: %1 (%2)</translation>
    </message>
    <message>
        <source>%1 に夏時間終了 (%2)</source>
        <translation>Fim do horário de verão: %1 (%2)</translation>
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
        <translation>Berlim</translation>
    </message>
    <message>
        <source>シンガポール</source>
        <translation>Singapura</translation>
    </message>
    <message>
        <source>東京</source>
        <translation>Tóquio</translation>
    </message>
    <message>
        <source>シドニー</source>
        <translation>Sydney</translation>
    </message>
    <message>
        <source>ホノルル</source>
        <translation>Honolulu</translation>
    </message>
    <message>
        <source>ロサンゼルス</source>
        <translation>Los Angeles</translation>
    </message>
    <message>
        <source>ニューヨーク</source>
        <translation>Nova York</translation>
    </message>
</context>
<context>
    <name>model::Real48</name>
    <message>
        <source>浮動小数点オーバーフロー</source>
        <translation>Estouro de ponto flutuante</translation>
    </message>
</context>
<context>
    <name>model::RepeatDays</name>
    <message>
        <source>毎日</source>
        <translation>Todos os dias</translation>
    </message>
    <message>
        <source>一度だけ</source>
        <translation>Uma vez</translation>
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
        <translation>true ou false</translation>
    </message>
    <message>
        <source>x,y の形の点</source>
        <translation>ponto x,y</translation>
    </message>
    <message>
        <source>top-left、top-right、bottom-left、bottom-right、none のいずれか</source>
        <translation>top-left, top-right, bottom-left, bottom-right ou none</translation>
    </message>
    <message>
        <source>最初の位置</source>
        <translation>posição inicial</translation>
    </message>
    <message>
        <source>時計より小さいずれ</source>
        <translation>deslocamento menor que o relógio</translation>
    </message>
    <message>
        <source>x,y,幅,高さ の形の長方形</source>
        <translation>retângulo x,y,largura,altura</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>nenhuma</translation>
    </message>
    <message>
        <source>1 から 9 のゾーン</source>
        <translation>zona de 1 a 9</translation>
    </message>
    <message>
        <source>2024-01-07T09:05:00.000Z のような時刻</source>
        <translation>instante como 2024-01-07T09:05:00.000Z</translation>
    </message>
    <message>
        <source>簡易タイマーなし</source>
        <translation>nenhum temporizador rápido</translation>
    </message>
    <message>
        <source>Countdown/Due があるのに SoundAlarm も ShowMessage もないため、簡易タイマーなしとします</source>
        <translation>Countdown/Due está definido sem SoundAlarm nem ShowMessage; nenhum temporizador rápido é usado</translation>
    </message>
    <message>
        <source>%1 か %2 の値</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>%1 が Shift-JIS で %2 バイトより長いため、収まるように切り詰めます</source>
        <translation>%1 tem mais de %2 bytes em Shift-JIS; é cortado para caber</translation>
    </message>
    <message>
        <source>%1=%2 は、%3ではないため「%4」とします</source>
        <translation>%1=%2 não é válido (esperado: %3); usado: %4</translation>
    </message>
    <message>
        <source>%1 から %2 の x,y</source>
        <translation>x,y de %1 a %2</translation>
    </message>
    <message>
        <source>x,y が %1 から %2、幅,高さ が 1 から %3 の長方形</source>
        <translation>retângulo x,y,largura,altura com x,y de %1 a %2 e largura,altura de 1 a %3</translation>
    </message>
    <message>
        <source>、</source>
        <comment>between two names in a list</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 ほか %2 個</source>
        <translation>%1 e mais %2</translation>
    </message>
    <message>
        <source>%1 は使いません (時計は %2 個までです)</source>
        <translation>%1 não usado (no máximo %2 relógios)</translation>
    </message>
    <message>
        <source>時計の知らないキー %1 は使いません</source>
        <translation>chaves que o relógio não conhece não são usadas: %1</translation>
    </message>
    <message>
        <source>%1 は時計のグループの書き方 ([Face0]、[Countdown] など) と違うため使いません</source>
        <translation>grupos não escritos como os do relógio ([Face0], [Countdown]...) não são usados: %1</translation>
    </message>
    <message>
        <source>100、200、300、400 のいずれか</source>
        <translation>100, 200, 300 ou 400</translation>
    </message>
    <message>
        <source>100、90、75、50 のいずれか</source>
        <translation>100, 90, 75 ou 50</translation>
    </message>
    <message>
        <source>時間帯データベースの場所</source>
        <translation>local do banco de dados de fusos horários</translation>
    </message>
    <message>
        <source>印の元の場所</source>
        <translation>local próprio da marca</translation>
    </message>
    <message>
        <source>%1 が %2 文字より長いか制御文字を含むため、切り詰めて整えます</source>
        <translation>%1 tem mais de %2 caracteres ou contém caracteres de controle; é cortado e limpo</translation>
    </message>
    <message>
        <source>時間帯データベースの場所をコンマで区切ったもの</source>
        <translation>locais do banco de dados de fusos horários separados por vírgulas</translation>
    </message>
    <message>
        <source>08:30-17:00 のような勤務時間</source>
        <translation>horário de trabalho como 08:30-17:00</translation>
    </message>
    <message>
        <source>mon-fri、sun-thu のような曜日</source>
        <translation>dias como mon-fri, sun-thu</translation>
    </message>
    <message>
        <source>その国の勤務日</source>
        <translation>dias úteis do país</translation>
    </message>
    <message>
        <source>国コード (SE など)</source>
        <translation>um código de país (como SE)</translation>
    </message>
    <message>
        <source>時間帯の国</source>
        <translation>o país do fuso horário</translation>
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
        <translation>Relógio mundial</translation>
    </message>
    <message>
        <source>簡易タイマー</source>
        <translation>Temporizador rápido</translation>
    </message>
    <message>
        <source>sekaidokei: アラームを鳴らせませんでした。サウンドサーバーもサウンドデバイスも応答しません</source>
        <translation>sekaidokei: não foi possível tocar o alarme: nenhum servidor ou dispositivo de som responde</translation>
    </message>
    <message>
        <source>アラームとタイマー</source>
        <translation>Alarmes e temporizadores</translation>
    </message>
    <message>
        <source>sekaidokei: %1 を鳴らせないため、サウンドテーマの %2 を鳴らします</source>
        <translation>sekaidokei: %1 não pode ser tocado; em vez dele, toca %2 do tema de som</translation>
    </message>
</context>
<context>
    <name>platform::Autostart</name>
    <message>
        <source>sekaidokei: %1 を書き込めません: %2</source>
        <translation>sekaidokei: não é possível gravar %1: %2</translation>
    </message>
    <message>
        <source>sekaidokei: %1 を削除できません: %2</source>
        <translation>sekaidokei: não é possível remover %1: %2</translation>
    </message>
</context>
<context>
    <name>platform::DesktopNotification</name>
    <message>
        <source>世界時計</source>
        <translation>Relógio mundial</translation>
    </message>
</context>
<context>
    <name>platform::ErrorReport</name>
    <message>
        <source>世界時計</source>
        <translation>Relógio mundial</translation>
    </message>
    <message>
        <source>不明なエラー</source>
        <translation>Erro desconhecido</translation>
    </message>
</context>
<context>
    <name>platform::PlaceDirectory</name>
    <message>
        <source>ja</source>
        <extracomment>The language of this translation as ICU names it (en, de, pt_BR): the names of cities and countries are shown in it.</extracomment>
        <translation>pt_BR</translation>
    </message>
</context>
<context>
    <name>platform::SettingsStore</name>
    <message>
        <source>読めないため (%1)、初期設定を使います</source>
        <translation>não pode ser lido (%1); os padrões são usados</translation>
    </message>
    <message>
        <source>書き込めないため、変更は保存されません</source>
        <translation>não pode ser gravado: as alterações não serão mantidas</translation>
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
        <translation>sekaidokei: %1: não é possível gravar as configurações</translation>
    </message>
    <message>
        <source>%1 が二度以上あるため、最後の値を使います</source>
        <translation>informado mais de uma vez, o último valor é usado: %1</translation>
    </message>
    <message>
        <source>フォルダ</source>
        <translation>uma pasta</translation>
    </message>
    <message>
        <source>FIFO</source>
        <translation>um FIFO</translation>
    </message>
    <message>
        <source>ソケット</source>
        <translation>um soquete</translation>
    </message>
    <message>
        <source>デバイス</source>
        <translation>um dispositivo</translation>
    </message>
    <message>
        <source>ループするシンボリックリンク</source>
        <translation>um link simbólico em laço</translation>
    </message>
    <message>
        <source>リンク先のないシンボリックリンク</source>
        <translation>um link simbólico para nada</translation>
    </message>
    <message>
        <source>ファイルでないもの</source>
        <translation>algo que não é um arquivo</translation>
    </message>
    <message>
        <source>%1 へのシンボリックリンク</source>
        <translation>um link simbólico para %1</translation>
    </message>
    <message>
        <source>%1 でファイルではないため、初期設定を使い、何も書き込みません</source>
        <translation>é %1, não um arquivo: os padrões são usados e nada é gravado ali</translation>
    </message>
    <message>
        <source>設定フォルダがないため (HOME も XDG_CONFIG_HOME も絶対パスではありません)、初期設定を使い、何も書き込みません</source>
        <translation>não há pasta de configurações (nem HOME nem XDG_CONFIG_HOME é um caminho absoluto): os padrões são usados e nada é gravado</translation>
    </message>
    <message>
        <source>ほか %1 件</source>
        <translation>e mais %1</translation>
    </message>
    <message>
        <source>sekaidokei: %1: ファイルではないため、何も書き込みません</source>
        <translation>sekaidokei: %1: não é um arquivo: nada é gravado ali</translation>
    </message>
    <message>
        <source>%1 行目</source>
        <translation>linha %1</translation>
    </message>
    <message>
        <source>%1 に UTF-8 の文字ではないバイトがあり、� として読みます</source>
        <translation>bytes que não são texto UTF-8 são lidos como �: %1</translation>
    </message>
    <message>
        <source>%1 行目「%2」</source>
        <translation>linha %1 “%2”</translation>
    </message>
    <message>
        <source>設定ではない行 %1 は使いません</source>
        <translation>linhas que não são configurações não são usadas: %1</translation>
    </message>
    <message>
        <source>%1 バイトより大きいため読みません。初期設定を使い、最初の変更の前にファイルをそのまま横に残します</source>
        <translation>tem mais de %1 bytes e não é lido: os padrões são usados, e o arquivo é guardado como está ao lado antes da primeira alteração</translation>
    </message>
    <message>
        <source>sekaidokei: %1 は全部は読めなかったため、上書きする前に %2 として残しました</source>
        <translation>sekaidokei: %1 não pôde ser lido por inteiro: foi guardado como %2 antes de ser sobrescrito</translation>
    </message>
    <message>
        <source>sekaidokei: %1: %2 バイトより大きくなるため書き込みません</source>
        <translation>sekaidokei: %1: as configurações teriam mais de %2 bytes e não são gravadas</translation>
    </message>
    <message>
        <source>sekaidokei: %1 は全部は読めなかったため、%2 として残せないうちは上書きしません</source>
        <translation>sekaidokei: %1 não pôde ser lido por inteiro nem guardado como %2: não é sobrescrito</translation>
    </message>
</context>
<context>
    <name>ui::AlarmsController</name>
    <message>
        <source>アラームとタイマー...(&amp;M)</source>
        <translation>Alar&amp;mes e temporizadores...</translation>
    </message>
</context>
<context>
    <name>ui::AlarmsWindow</name>
    <message>
        <source>場所を探す...(&amp;E)</source>
        <translation>Pes&amp;quisar local...</translation>
    </message>
    <message>
        <source>音を鳴らす(&amp;O)</source>
        <translation>Tocar &amp;som</translation>
    </message>
    <message>
        <source>窓を出す(&amp;W)</source>
        <translation>Mostrar &amp;janela</translation>
    </message>
    <message>
        <source>追加(&amp;A)</source>
        <translation>&amp;Adicionar</translation>
    </message>
    <message>
        <source>変更(&amp;C)</source>
        <translation>Al&amp;terar</translation>
    </message>
    <message>
        <source>削除(&amp;D)</source>
        <translation>E&amp;xcluir</translation>
    </message>
    <message>
        <source>アラームとタイマー</source>
        <translation>Alarmes e temporizadores</translation>
    </message>
    <message>
        <source>アラーム</source>
        <translation>Alarmes</translation>
    </message>
    <message>
        <source>時刻</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>場所</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>曜日</source>
        <translation>Dias</translation>
    </message>
    <message>
        <source>名前</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>知らせ方</source>
        <translation>Alerta</translation>
    </message>
    <message>
        <source>次に鳴る時刻</source>
        <translation>Próximo toque</translation>
    </message>
    <message>
        <source>場所を探す</source>
        <translation>Pesquisar local</translation>
    </message>
    <message>
        <source>月</source>
        <translation>seg</translation>
    </message>
    <message>
        <source>火</source>
        <translation>ter</translation>
    </message>
    <message>
        <source>水</source>
        <translation>qua</translation>
    </message>
    <message>
        <source>木</source>
        <translation>qui</translation>
    </message>
    <message>
        <source>金</source>
        <translation>sex</translation>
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
        <source>月曜日</source>
        <translation>segunda-feira</translation>
    </message>
    <message>
        <source>火曜日</source>
        <translation>terça-feira</translation>
    </message>
    <message>
        <source>水曜日</source>
        <translation>quarta-feira</translation>
    </message>
    <message>
        <source>木曜日</source>
        <translation>quinta-feira</translation>
    </message>
    <message>
        <source>金曜日</source>
        <translation>sexta-feira</translation>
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
        <translation>Nome do alarme</translation>
    </message>
    <message>
        <source>時刻(&amp;H):</source>
        <translation>&amp;Hora:</translation>
    </message>
    <message>
        <source>場所(&amp;P):</source>
        <translation>&amp;Local:</translation>
    </message>
    <message>
        <source>繰り返す曜日:</source>
        <translation>Repetir:</translation>
    </message>
    <message>
        <source>名前(&amp;L):</source>
        <translation>&amp;Nome:</translation>
    </message>
    <message>
        <source>アラーム %1</source>
        <comment>the alarm&apos;s time</comment>
        <translation>Alarme %1</translation>
    </message>
    <message>
        <source>音</source>
        <translation>som</translation>
    </message>
    <message>
        <source>窓</source>
        <translation>janela</translation>
    </message>
</context>
<context>
    <name>ui::ClockFace</name>
    <message>
        <source>ほしまるの世界時計 Ver2.1</source>
        <translation>Relógio mundial de Hoshimaru Ver2.1</translation>
    </message>
    <message>
        <source>ストップウォッチ計測中</source>
        <translation>Cronômetro em andamento</translation>
    </message>
</context>
<context>
    <name>ui::ClockMenu</name>
    <message>
        <source>常に手前に表示(&amp;T)</source>
        <translation>Sempre &amp;visível</translation>
    </message>
    <message>
        <source>すべてのワークスペースに表示(&amp;W)</source>
        <translation>Em todos os &amp;espaços de trabalho</translation>
    </message>
    <message>
        <source>ログイン時に起動(&amp;L)</source>
        <translation>Iniciar ao entrar na &amp;sessão</translation>
    </message>
    <message>
        <source>大きさ(&amp;Z)</source>
        <translation>Tama&amp;nho</translation>
    </message>
    <message>
        <source>不透明度(&amp;O)</source>
        <translation>&amp;Opacidade</translation>
    </message>
    <message>
        <source>不透明度は、コンポジットマネージャーが動いているデスクトップでだけ表示されます</source>
        <translation>A opacidade só aparece em uma área de trabalho com um gerenciador de composição</translation>
    </message>
    <message>
        <source>タスクバーに表示(&amp;B)</source>
        <translation>Mostrar na &amp;barra de tarefas</translation>
    </message>
</context>
<context>
    <name>ui::CountdownController</name>
    <message>
        <source>使用法及び時計配置...(&amp;S)</source>
        <translation>&amp;Uso e posição do relógio...</translation>
    </message>
</context>
<context>
    <name>ui::FaceSettingsButton</name>
    <message>
        <source>使用法と時計配置・簡易タイマーの設定を開く</source>
        <translation>Abrir o modo de uso, a posição do relógio e o temporizador rápido</translation>
    </message>
    <message>
        <source>簡易タイマー動作中</source>
        <translation>Temporizador rápido em andamento</translation>
    </message>
    <message>
        <source>簡易タイマー停止中</source>
        <translation>Temporizador rápido parado</translation>
    </message>
    <message>
        <source>プレビュー中: %1</source>
        <extracomment>The small button&apos;s name while every face shows another moment than now (%1: what the button opens).</extracomment>
        <translation>Pré-visualização: %1</translation>
    </message>
</context>
<context>
    <name>ui::FacesController</name>
    <message>
        <source>時計を追加(&amp;A)</source>
        <translation>&amp;Adicionar um relógio</translation>
    </message>
    <message>
        <source>この時計を閉じる(&amp;C)</source>
        <translation>&amp;Fechar este relógio</translation>
    </message>
</context>
<context>
    <name>ui::MeetingPlanner</name>
    <message>
        <source>会議の時間を探す...(&amp;F)</source>
        <translation>En&amp;contrar horário de reunião...</translation>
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
        <translation>Escolher um local</translation>
    </message>
    <message>
        <source>都市、国、時間帯、UTC からの差 (+5:30)</source>
        <translation>Cidade, país, fuso horário, diferença do UTC (+5:30)</translation>
    </message>
    <message>
        <source>見つかった場所</source>
        <translation>Locais encontrados</translation>
    </message>
    <message>
        <source>元の場所に戻す</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>名前(&amp;N):</source>
        <translation>&amp;Nome:</translation>
    </message>
    <message>
        <source>検索(&amp;S):</source>
        <translation>&amp;Pesquisar:</translation>
    </message>
    <message>
        <source>場所の選択 — 印 %1</source>
        <comment>the mark&apos;s letter</comment>
        <translation>Escolher um local — marca %1</translation>
    </message>
    <message>
        <source>場所の選択 — %1</source>
        <comment>the alarm</comment>
        <translation>Escolher um local — %1</translation>
    </message>
</context>
<context>
    <name>ui::PlaceTable</name>
    <message>
        <source>見つかりません。国名や +5:30 でも探せます</source>
        <translation>Nada encontrado. Tente um país ou uma diferença como +5:30</translation>
    </message>
    <message>
        <source>都市</source>
        <translation>Cidade</translation>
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
        <translation>Dia</translation>
    </message>
    <message>
        <source>UTC からの差</source>
        <translation>Diferença do UTC</translation>
    </message>
</context>
<context>
    <name>ui::PlacesController</name>
    <message>
        <source>実際の時刻で表示(&amp;R)</source>
        <translation>Mostrar horários locais &amp;reais</translation>
    </message>
    <message>
        <source>この印の場所...(&amp;P)</source>
        <translation>Escolher um &amp;local para esta marca...</translation>
    </message>
</context>
<context>
    <name>ui::PlannerWindow</name>
    <message>
        <source>会議の時間を探す</source>
        <translation>Encontrar horário de reunião</translation>
    </message>
    <message>
        <source>前の日</source>
        <translation>Dia anterior</translation>
    </message>
    <message>
        <source>今日</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>次の日</source>
        <translation>Próximo dia</translation>
    </message>
    <message>
        <source>日付</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>場所ごとの時刻</source>
        <translation>Horários por lugar</translation>
    </message>
    <message>
        <source>次の重なり ▶</source>
        <translation>Próxima sobreposição ▶</translation>
    </message>
    <message>
        <source>次の重なり</source>
        <translation>Próxima sobreposição</translation>
    </message>
    <message>
        <source>場所を追加...</source>
        <translation>Adicionar lugar...</translation>
    </message>
    <message>
        <source>場所を追加</source>
        <translation>Adicionar lugar</translation>
    </message>
    <message>
        <source>選んだ場所の勤務時間</source>
        <translation>Expediente do lugar escolhido</translation>
    </message>
    <message>
        <source>選んだ場所の勤務日</source>
        <translation>Dias úteis do lugar escolhido</translation>
    </message>
    <message>
        <source>勤務時間を設定</source>
        <translation>Definir expediente</translation>
    </message>
    <message>
        <source>コピー</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>選んだ時刻をコピー</source>
        <translation>Copiar o horário escolhido</translation>
    </message>
    <message>
        <source>会議の件名</source>
        <translation>Assunto da reunião</translation>
    </message>
    <message>
        <source>会議の長さ</source>
        <translation>Duração da reunião</translation>
    </message>
    <message>
        <source>招待状を保存...</source>
        <translation>Salvar convite...</translation>
    </message>
    <message>
        <source>招待状を保存</source>
        <translation>Salvar convite</translation>
    </message>
    <message>
        <source>勤務時間(&amp;H):</source>
        <translation>&amp;Horário:</translation>
    </message>
    <message>
        <source>勤務日(&amp;W):</source>
        <translation>&amp;Dias úteis:</translation>
    </message>
    <message>
        <source>会議</source>
        <translation>Reunião</translation>
    </message>
    <message>
        <source>全員の勤務時間</source>
        <translation>Expediente de todos</translation>
    </message>
    <message>
        <source>%1 %2 %3 %4</source>
        <extracomment>A cell of the planner as assistive technology reads it: place, day and time, its state.</extracomment>
        <translation>%1 %2 %3 %4</translation>
    </message>
    <message>
        <source>%1を外す</source>
        <translation>Remover %1</translation>
    </message>
    <message>
        <source>14 日以内に重なる日はありません</source>
        <translation>Nenhum dia em comum nos próximos 14 dias</translation>
    </message>
    <message>
        <source>先に表の時刻を選んでください。</source>
        <translation>Escolha primeiro um horário na tabela.</translation>
    </message>
    <message>
        <source>iCalendar ファイル (*.ics)</source>
        <translation>Arquivos iCalendar (*.ics)</translation>
    </message>
    <message>
        <source>%1 に書き込めません。</source>
        <translation>Não é possível gravar %1.</translation>
    </message>
    <message>
        <source>招待状をカレンダーで開きますか?</source>
        <translation>Abrir o convite no calendário?</translation>
    </message>
    <message>
        <source>勤務時間は 09:00-18:00、勤務日は mon-fri のように書いてください。</source>
        <translation>Escreva o expediente como 09:00-18:00 e os dias úteis como mon-fri.</translation>
    </message>
</context>
<context>
    <name>ui::PreviewController</name>
    <message>
        <source>時刻を指定して表示...(&amp;V)</source>
        <translation>Mostrar um &amp;horário...</translation>
    </message>
    <message>
        <source>現在時刻に戻る(&amp;N)</source>
        <translation>Voltar para a&amp;gora</translation>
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
        <translation>Alarme (tema de som)</translation>
    </message>
    <message>
        <source>完了 (サウンドテーマ)</source>
        <translation>Concluído (tema de som)</translation>
    </message>
    <message>
        <source>ベル (サウンドテーマ)</source>
        <translation>Sino (tema de som)</translation>
    </message>
    <message>
        <source>メッセージ (サウンドテーマ)</source>
        <translation>Mensagem (tema de som)</translation>
    </message>
    <message>
        <source>試聴</source>
        <translation>Ouvir</translation>
    </message>
    <message>
        <source>音のファイル</source>
        <translation>Arquivo de som</translation>
    </message>
    <message>
        <source>音のファイル (*.wav *.ogg *.oga *.flac)</source>
        <translation>Arquivos de som (*.wav *.ogg *.oga *.flac)</translation>
    </message>
    <message>
        <source>音</source>
        <translation>Som</translation>
    </message>
    <message>
        <source>ファイルを選ぶ...</source>
        <translation>Escolher um arquivo...</translation>
    </message>
    <message>
        <source> 分</source>
        <translation> min</translation>
    </message>
    <message>
        <source>再通知までの分</source>
        <translation>Minutos de adiamento</translation>
    </message>
    <message>
        <source>鳴り続ける分</source>
        <translation>Minutos que toca sem resposta</translation>
    </message>
    <message>
        <source>音:</source>
        <translation>Som:</translation>
    </message>
    <message>
        <source>再通知まで:</source>
        <translation>Adiar por:</translation>
    </message>
    <message>
        <source>止めないときに鳴る長さ:</source>
        <translation>Toca sem resposta por:</translation>
    </message>
    <message>
        <source>この音は鳴らせないため、代わりにサウンドテーマのアラームの音が鳴ります</source>
        <translation>Este som não pode ser tocado: em vez dele, toca o som de alarme do tema</translation>
    </message>
    <message>
        <source>音を鳴らせません: サウンドサーバーもサウンドデバイスも応答しません</source>
        <translation>Nenhum som pode ser tocado: nem um servidor de som nem um dispositivo de som responde</translation>
    </message>
</context>
<context>
    <name>ui::RingWindow</name>
    <message>
        <source>止める(&amp;S)</source>
        <translation>&amp;Parar</translation>
    </message>
    <message>
        <source>すべて止める(&amp;A)</source>
        <translation>Parar &amp;tudo</translation>
    </message>
    <message>
        <source>すべて止める</source>
        <translation>Parar tudo</translation>
    </message>
    <message>
        <source>%1 を止める</source>
        <translation>Parar %1</translation>
    </message>
    <message>
        <source>%1分後に再通知(&amp;Z)</source>
        <translation>&amp;Adiar %1 min</translation>
    </message>
    <message>
        <source>%1 を%2分後に再通知</source>
        <translation>Adiar %1 por %2 min</translation>
    </message>
</context>
<context>
    <name>ui::RingingAlarms</name>
    <message>
        <source>止める</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>%1分後に再通知</source>
        <translation>Adiar %1 min</translation>
    </message>
</context>
<context>
    <name>ui::SettingsDialog</name>
    <message>
        <source>じっちゃんの名にかけて時間だよ～！</source>
        <translation>Pelo meu avô, chegou a hora!</translation>
    </message>
    <message>
        <source>動作中</source>
        <translation>Ativo</translation>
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
        <translation>Mostrar um horário</translation>
    </message>
    <message>
        <source>表示</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>時刻(&amp;T):</source>
        <translation>&amp;Hora:</translation>
    </message>
    <message>
        <source>日付(&amp;D):</source>
        <translation>&amp;Data:</translation>
    </message>
    <message>
        <source>場所(&amp;P):</source>
        <translation>&amp;Local:</translation>
    </message>
</context>
<context>
    <name>ui::SkinController</name>
    <message>
        <source>スキン %1 を読み込めません: %2</source>
        <translation>o tema %1 não pode ser lido: %2</translation>
    </message>
</context>
<context>
    <name>ui::SkinMenu</name>
    <message>
        <source>スキン(&amp;K)</source>
        <translation>&amp;Tema</translation>
    </message>
    <message>
        <source>スキンのフォルダーを開く(&amp;O)</source>
        <translation>&amp;Abrir a pasta de temas</translation>
    </message>
</context>
<context>
    <name>ui::StopwatchPanel</name>
    <message>
        <source>ストップウォッチ</source>
        <translation>Cronômetro</translation>
    </message>
    <message>
        <source>スタート</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>ストップ</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>ラップ</source>
        <translation>Volta</translation>
    </message>
    <message>
        <source>リセット</source>
        <translation>Zerar</translation>
    </message>
    <message>
        <source>ストップウォッチの時間</source>
        <translation>Tempo do cronômetro</translation>
    </message>
    <message>
        <source>ラップの一覧</source>
        <translation>Voltas</translation>
    </message>
    <message>
        <source>番号</source>
        <translation>Nº</translation>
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
        <translation>&amp;Retomar</translation>
    </message>
    <message>
        <source>取り消し(&amp;X)</source>
        <translation>&amp;Cancelar temporizador</translation>
    </message>
    <message>
        <source>残り</source>
        <translation>Restante</translation>
    </message>
    <message>
        <source>名前</source>
        <translation>Nome</translation>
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
        <translation>Nome do temporizador</translation>
    </message>
    <message>
        <source>長さ(&amp;N):</source>
        <translation>&amp;Duração:</translation>
    </message>
    <message>
        <source>名前(&amp;B):</source>
        <translation>N&amp;ome:</translation>
    </message>
    <message>
        <source>一時停止中</source>
        <translation>Pausado</translation>
    </message>
</context>
</TS>
