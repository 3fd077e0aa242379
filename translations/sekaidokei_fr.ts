<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="ja">
<context>
    <name>AlarmClock</name>
    <message>
        <source>%1 に鳴る予定でした (%2 のタイマー)</source>
        <translation>Prévu à %1 (minuteur de %2)</translation>
    </message>
    <message>
        <source>%1 のタイマー</source>
        <translation>Minuteur de %1</translation>
    </message>
    <message>
        <source>このコンピューターの時刻</source>
        <translation>Heure de cet ordinateur</translation>
    </message>
    <message>
        <source>%1 に鳴る予定でした (%2)</source>
        <translation>Prévu à %1 (%2)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>「%1」という名前のタイマーはありません</source>
        <translation>aucun minuteur ne s&apos;appelle « %1 »</translation>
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
        <translation>zone %1</translation>
    </message>
    <message>
        <source>%1 (%2) </source>
        <extracomment>A place and its time zone, where the time is told.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1%2時間%3分</source>
        <extracomment>How far the previewed moment lies from now: the sign (+ or -), hours and minutes.</extracomment>
        <translation>%1%2&#xa0;h&#xa0;%3&#xa0;min</translation>
    </message>
    <message>
        <source>プレビュー: %1:%2 (%3) %4</source>
        <extracomment>A face that shows another moment than now: its time of day, where, and how far it lies from now.</extracomment>
        <translation>Aperçu&#xa0;: %1:%2 (%3) %4</translation>
    </message>
    <message>
        <source>%1の時刻 %2 %3時%4分</source>
        <extracomment>The face in words: where (a zone or a place), the date in full (as the language writes it), hour and minute.</extracomment>
        <translation>Heure de %1&#xa0;: %2, %3&#xa0;h&#xa0;%4</translation>
    </message>
</context>
<context>
    <name>MessageWindow</name>
    <message>
        <source>簡易タイマーからのメッセージ</source>
        <translation>Message de la minuterie</translation>
    </message>
    <message>
        <source>メッセージ</source>
        <translation>Message</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>使用法及び時計配置</source>
        <translation>Utilisation et position de l&apos;horloge</translation>
    </message>
    <message>
        <source>今から</source>
        <extracomment>Shown in a space 49 pixels wide.</extracomment>
        <translation>Dans</translation>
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
        <translation>Moins d&apos;heures</translation>
    </message>
    <message>
        <source>時間を増やす</source>
        <translation>Plus d&apos;heures</translation>
    </message>
    <message>
        <source>分を減らす</source>
        <translation>Moins de minutes</translation>
    </message>
    <message>
        <source>分を増やす</source>
        <translation>Plus de minutes</translation>
    </message>
    <message>
        <source>アラーム音を鳴らす</source>
        <translation>Sonner l&apos;alarme</translation>
    </message>
    <message>
        <source>MSGを表示する</source>
        <translation>Afficher MSG</translation>
    </message>
    <message>
        <source>MSG:</source>
        <translation>MSG&#x202f;:</translation>
    </message>
    <message>
        <source>停止中</source>
        <extracomment>Shown in a space 43 pixels wide.</extracomment>
        <translation>Arrêté</translation>
    </message>
    <message>
        <source>使用法</source>
        <translation>Mode d&apos;emploi</translation>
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
        <translation>    [Mode d&apos;emploi de l&apos;horloge mondiale de Hoshimaru]

1. Utiliser l&apos;horloge
   Cliquez avec le bouton gauche sur l&apos;une des
 marques E, S, G, S, J, A, H, W et E en bas de
 l&apos;horloge pour afficher l&apos;heure normale du pays
 qu&apos;elle représente.
   L&apos;horloge a été faite surtout pour l&apos;usage
 d&apos;Internet&#xa0;; veuillez excuser le choix inégal des
 régions.

2. Placer l&apos;horloge
   Les quatre boutons fléchés ci-dessous placent
 l&apos;horloge dans le coin supérieur gauche,
 supérieur droit, inférieur gauche ou inférieur
 droit de l&apos;écran.
   Pour la placer ailleurs, double-cliquez sur
 l&apos;horloge avec le bouton gauche pour afficher sa
 barre de titre, puis faites glisser la barre de
 titre.
   Double-cliquez de nouveau sur l&apos;horloge pour
 masquer la barre de titre.

3. Régler la minuterie
   Choisissez les heures et les minutes voulues.
   Cochez la case «&#xa0;Sonner l&apos;alarme&#xa0;» et/ou
 «&#xa0;Afficher MSG&#xa0;».
   La minuterie démarre quand vous appuyez sur le
 bouton «&#xa0;Régler&#xa0;».
   Pendant que la minuterie tourne, le centre du
 bouton de réglage en bas à droite de l&apos;horloge
 est noir.
   Si «&#xa0;Afficher MSG&#xa0;» est choisi, vous pouvez
 saisir le message à afficher dans le champ
 «&#xa0;MSG&#xa0;».

4. Autres remarques
   Cette horloge mondiale ne tient compte ni de
 l&apos;heure d&apos;été ni des autres usages horaires
 locaux de chaque pays.
   Utilisez-la avec prudence, sous votre propre
 responsabilité.</translation>
    </message>
    <message>
        <source>時計終了</source>
        <extracomment>Shown in a space 58 pixels wide.</extracomment>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>ＯＫ</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>時計配置</source>
        <translation>Position de l&apos;horloge</translation>
    </message>
    <message>
        <source>左上</source>
        <translation>En haut à gauche</translation>
    </message>
    <message>
        <source>右上</source>
        <translation>En haut à droite</translation>
    </message>
    <message>
        <source>左下</source>
        <translation>En bas à gauche</translation>
    </message>
    <message>
        <source>右下</source>
        <translation>En bas à droite</translation>
    </message>
    <message>
        <source>簡易タイマー</source>
        <translation>Minuterie</translation>
    </message>
    <message>
        <source>時間</source>
        <comment>the hours field&apos;s name</comment>
        <translation>Heures</translation>
    </message>
    <message>
        <source>分後に</source>
        <comment>the minutes field&apos;s name</comment>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>MSG</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>じっちゃんの名にかけて時間だよ～！</source>
        <translation>Foi de grand-père, c&apos;est l&apos;heure&#xa0;!</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>Régler</translation>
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
        <translation>&amp;Quitter l&apos;horloge</translation>
    </message>
</context>
<context>
    <name>app::CommandLine</name>
    <message>
        <source>不明なオプション &apos;%1&apos;</source>
        <translation>option inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>予期しない引数 &apos;%1&apos;</source>
        <translation>argument inattendu «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>詳しくは &apos;%1 --help&apos; を実行してください。</source>
        <translation>Saisissez «&#xa0;%1 --help&#xa0;» pour plus d&apos;informations.</translation>
    </message>
    <message>
        <source>動いている時計はありません</source>
        <translation>aucune horloge n&apos;est en marche</translation>
    </message>
    <message>
        <source>動いている時計が応答しません</source>
        <translation>l&apos;horloge en marche ne répond pas</translation>
    </message>
    <message>
        <source>オプション &apos;%1&apos; に値がありません</source>
        <translation>l&apos;option «&#xa0;%1&#xa0;» nécessite une valeur</translation>
    </message>
    <message>
        <source>スキン &apos;%1&apos; が見つかりません</source>
        <translation>aucun habillage «&#xa0;%1&#xa0;» n&apos;a été trouvé</translation>
    </message>
    <message>
        <source>--timer の &apos;%1&apos; は時間の長さではありません (例: 25m、1h30m、90s、0:04:00)</source>
        <translation>--timer&#xa0;: «&#xa0;%1&#xa0;» n&apos;est pas une durée (p. ex. 25m, 1h30m, 90s, 0:04:00)</translation>
    </message>
    <message>
        <source>--alarm の &apos;%1&apos; は HH:MM の時刻ではありません</source>
        <translation>--alarm&#xa0;: «&#xa0;%1&#xa0;» n&apos;est pas une heure HH:MM</translation>
    </message>
    <message>
        <source>--place の &apos;%1&apos; はタイムゾーンの ID でも local でもありません</source>
        <translation>--place&#xa0;: «&#xa0;%1&#xa0;» n&apos;est ni un identifiant de fuseau horaire ni local</translation>
    </message>
    <message>
        <source>--repeat の &apos;%1&apos; は曜日ではありません (例: mon-fri、sat,sun、daily)</source>
        <translation>--repeat&#xa0;: «&#xa0;%1&#xa0;» n&apos;est pas une liste de jours (p. ex. mon-fri, sat,sun, daily)</translation>
    </message>
    <message>
        <source>%1 は --alarm と使います</source>
        <translation>%1 s&apos;utilise avec --alarm</translation>
    </message>
    <message>
        <source>%1 は --timer か --alarm と使います</source>
        <translation>%1 s&apos;utilise avec --timer ou --alarm</translation>
    </message>
    <message>
        <source>--date の &apos;%1&apos; は YYYY-MM-DD の日付ではありません</source>
        <translation>--date&#xa0;: «&#xa0;%1&#xa0;» n&apos;est pas une date YYYY-MM-DD</translation>
    </message>
    <message>
        <source>--places の &apos;%1&apos; はタイムゾーンの ID ではありません</source>
        <translation>--places&#xa0;: «&#xa0;%1&#xa0;» n&apos;est pas un identifiant de fuseau horaire</translation>
    </message>
    <message>
        <source>%1 は --meeting-times と使います</source>
        <translation>%1 s&apos;utilise avec --meeting-times</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR も代わりの一時フォルダーも使えるフォルダーではないため、動いている時計に届きません</source>
        <translation>ni XDG_RUNTIME_DIR ni le dossier de repli dans le dossier temporaire ne sont utilisables&#xa0;: aucune horloge en marche ne peut être jointe</translation>
    </message>
    <message>
        <source>この設定フォルダーの時計が動いていますが、2 秒以内に届きません</source>
        <translation>une horloge tourne avec ces réglages mais ne peut être jointe en 2&#xa0;s</translation>
    </message>
    <message>
        <source>動いている時計の答えを読み取れません</source>
        <translation>la réponse de l&apos;horloge en marche est illisible</translation>
    </message>
    <message>
        <source>%1 は一度だけ指定できます</source>
        <translation>%1 ne peut être indiqué qu&apos;une fois</translation>
    </message>
    <message>
        <source>%1 の値に制御文字があります</source>
        <translation>la valeur de %1 contient un caractère de contrôle</translation>
    </message>
    <message>
        <source>--label は %1 文字までです (%2 文字あります)</source>
        <translation>--label prend au plus %1 caractères (celui-ci en a %2)</translation>
    </message>
    <message>
        <source>設定ファイルに書き込めないため、次の起動では残りません</source>
        <translation>le fichier de réglages ne peut pas être écrit : il ne sera plus là au prochain démarrage</translation>
    </message>
    <message>
        <source>--sound の &apos;%1&apos; はサウンドテーマの音 (alarm-clock-elapsed、complete、bell、message) でも WAV、OGG、FLAC のファイルでもありません</source>
        <translation>--sound&#xa0;: «&#xa0;%1&#xa0;» n&apos;est ni un son du thème (alarm-clock-elapsed, complete, bell, message) ni un fichier WAV, OGG ou FLAC</translation>
    </message>
    <message>
        <source>--sound のファイル &apos;%1&apos; が見つかりません</source>
        <translation>--sound&#xa0;: le fichier «&#xa0;%1&#xa0;» n&apos;existe pas</translation>
    </message>
    <message>
        <source>--snooze の &apos;%1&apos; は 1 から 60 分までの分単位の長さではありません (例: 10m)</source>
        <translation>--snooze&#xa0;: «&#xa0;%1&#xa0;» n&apos;est pas une durée en minutes entières de 1 à 60 (p. ex. 10m)</translation>
    </message>
    <message>
        <source>--give-up の &apos;%1&apos; は 1 から 30 分までの分単位の長さではありません (例: 10m)</source>
        <translation>--give-up&#xa0;: «&#xa0;%1&#xa0;» n&apos;est pas une durée en minutes entières de 1 à 30 (p. ex. 10m)</translation>
    </message>
    <message>
        <source>%1 と %2 は一緒に使えません</source>
        <translation>%1 ne peut pas être utilisé avec %2</translation>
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
        <translation>Usage&#xa0;: sekaidokei [OPTION]...
Horloge mondiale (sekaidokei)&#xa0;: une petite horloge mondiale pour le bureau.

  --real-zones  les neuf marques de zone représentent Londres, Stockholm,
                Berlin, Singapour, Tokyo, Sydney, Honolulu, Los Angeles et New
                York et affichent leur heure locale réelle, heure d&apos;été
                comprise&#xa0;; sans cette option, chaque zone est un décalage fixe
                par rapport à l&apos;heure locale de cet ordinateur
  --skin NOM    afficher l&apos;habillage du dossier NOM, ou l&apos;habillage nommé NOM
                (parmi ceux de l&apos;utilisateur et ceux installés), aussi au
                prochain démarrage
  --timer DURÉE démarrer un minuteur (DURÉE p. ex. 25m, 1h30m, 90s, 0:04:00)
  --alarm HH:MM faire sonner une alarme à cette heure
  --place ZONE  le lieu de l&apos;heure de --alarm (un identifiant de fuseau horaire
                comme America/New_York, ou local&#xa0;: l&apos;heure de cet ordinateur)
  --repeat JOURS
                les jours où --alarm se répète (p. ex. mon-fri, sat,sun,
                daily&#xa0;; sans cette option, une fois)
  --label NOM   le nom de --timer ou de --alarm
  --sound SON   le son de --timer ou de --alarm : alarm-clock-elapsed du
                thème sonore (sans cette option), complete, bell, message ou
                un fichier WAV, OGG ou FLAC
  --snooze DURÉE  l&apos;attente de --timer ou de --alarm reporté (de 1m à 60m ;
                5m sans cette option)
  --give-up DURÉE  combien de temps --timer ou --alarm sonne sans réponse
                (de 1m à 30m ; 5m sans cette option)
  --list        afficher les alarmes et les minuteurs de l&apos;horloge en marche,
                un par ligne
  --pause NOM   mettre en pause les minuteurs de ce nom de l&apos;horloge en marche
  --resume NOM  reprendre les minuteurs en pause de ce nom
  --meeting-times
                afficher quand les heures de travail de tous se recouvrent ce
                jour-là, une plage par ligne (aucune horloge ne s&apos;ouvre&#xa0;; sans
                recouvrement&#xa0;: no overlap et le prochain jour qui en a un)
  --date YYYY-MM-DD
                le jour de --meeting-times (sans cette option, aujourd&apos;hui)
  --places ZONE,...
                les lieux de --meeting-times (identifiants de fuseau horaire
                comme Asia/Tokyo,Europe/London&#xa0;; sans cette option, les lieux
                que montre l&apos;horloge)
  --quit        quitter l&apos;horloge en marche
  --help        afficher cette aide et quitter
  --version     afficher la version et quitter

Les cinq images de l&apos;horloge, bd.bmp, flag.bmp, ns.bmp, nl.bmp et yo.bmp, sont
lues dans le dossier de travail, ou dans le dossier de l&apos;habillage choisi.
Si une horloge est déjà en marche, aucune autre ne s&apos;ouvre&#xa0;: celle qui est en
marche ouvre à la place sa fenêtre «&#xa0;Utilisation et position de l&apos;horloge&#xa0;».
</translation>
    </message>
</context>
<context>
    <name>face::PictureErrors</name>
    <message>
        <source>ﾌｧｲﾙ %1 は開けません</source>
        <translation>Impossible d&apos;ouvrir le fichier %1</translation>
    </message>
    <message>
        <source>ﾋﾞｯﾄﾏｯﾌﾟｲﾒｰｼﾞが不正です</source>
        <translation>L&apos;image bitmap n&apos;est pas valide</translation>
    </message>
    <message>
        <source>%1 は %2 x %3 で、%4 x %5 ではありません</source>
        <translation>%1 mesure %2 x %3, et non %4 x %5</translation>
    </message>
    <message>
        <source>%1 は %2 x %3 で、%4 x %5 を超えています</source>
        <translation>%1 mesure %2 x %3, plus que %4 x %5</translation>
    </message>
</context>
<context>
    <name>model::AlarmSettings</name>
    <message>
        <source>%1=%2 は true か false の値ではないため「%3」とします</source>
        <translation>%1=%2 n&apos;est ni true ni false&#xa0;; valeur utilisée&#xa0;: %3</translation>
    </message>
    <message>
        <source>[%1] の Time、Place か Due が使えないため、このアラームは使いません</source>
        <translation>Time, Place ou Due de [%1] est inutilisable&#xa0;; l&apos;alarme n&apos;est pas utilisée</translation>
    </message>
    <message>
        <source>%1=%2 は曜日ではないため「once」とします</source>
        <translation>%1=%2 n&apos;est pas une liste de jours&#xa0;; valeur utilisée&#xa0;: once</translation>
    </message>
    <message>
        <source>[%1] の Due か Duration が使えないため、このタイマーは使いません</source>
        <translation>Due ou Duration de [%1] est inutilisable&#xa0;; le minuteur n&apos;est pas utilisé</translation>
    </message>
    <message>
        <source>ラベルは %1 文字までです (%2 文字あります)</source>
        <translation>un nom compte au plus %1 caractères (celui-ci en a %2)</translation>
    </message>
    <message>
        <source>アラームは %1 個までです。追加する前にどれかを削除してください</source>
        <translation>il peut y avoir au plus %1 alarmes&#xa0;: supprimez-en une avant d&apos;en ajouter une autre</translation>
    </message>
    <message>
        <source>タイマーは %1 個までです。追加する前にどれかを取り消してください</source>
        <translation>il peut y avoir au plus %1 minuteurs&#xa0;: annulez-en un avant d&apos;en démarrer un autre</translation>
    </message>
    <message>
        <source>%1=%2 は分の数ではないため「%3」とします</source>
        <translation>%1=%2 n&apos;est pas un nombre de minutes&#xa0;; valeur utilisée&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1=%2 は %3 から %4 までではないため「%5」とします</source>
        <translation>%1=%2 n&apos;est pas compris entre %3 et %4&#xa0;; valeur utilisée&#xa0;: %5</translation>
    </message>
    <message>
        <source>%1=%2 はサウンドテーマの音の名前でもサウンドファイルのフルパスでもないため「%3」とします</source>
        <translation>%1=%2 n&apos;est ni le nom d&apos;un son du thème ni le chemin complet d&apos;un fichier son&#xa0;; valeur utilisée&#xa0;: %3</translation>
    </message>
    <message>
        <source>[%1] の Left か Duration が使えないため、このタイマーは使いません</source>
        <translation>Left ou Duration de [%1] est inutilisable&#xa0;; le minuteur n&apos;est pas utilisé</translation>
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
        <translation>%1&#xa0;h</translation>
    </message>
    <message>
        <source>%1分</source>
        <translation>%1&#xa0;min</translation>
    </message>
    <message>
        <source>%1時間%2分</source>
        <translation>%1&#xa0;h&#xa0;%2&#xa0;min</translation>
    </message>
    <message>
        <source>重なる時間はありません</source>
        <translation>Aucune heure en commun</translation>
    </message>
    <message>
        <source>%1–%2 (%3)</source>
        <comment>from, to, length</comment>
        <translation>%1–%2 (%3)</translation>
    </message>
    <message>
        <source>重なる時間: %1</source>
        <translation>Heures en commun&#xa0;: %1</translation>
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
        <translation>Au travail</translation>
    </message>
    <message>
        <source>勤務時間外</source>
        <translation>Hors des heures de travail</translation>
    </message>
    <message>
        <source>就寝中</source>
        <translation>Endormi</translation>
    </message>
    <message>
        <source>休日</source>
        <translation>Jour de repos</translation>
    </message>
    <message>
        <source>勤務時間 (あと%1)</source>
        <translation>Au travail (encore %1)</translation>
    </message>
</context>
<context>
    <name>model::PlaceSearch</name>
    <message>
        <source>月</source>
        <translation>lun.</translation>
    </message>
    <message>
        <source>火</source>
        <translation>mar.</translation>
    </message>
    <message>
        <source>水</source>
        <translation>mer.</translation>
    </message>
    <message>
        <source>木</source>
        <translation>jeu.</translation>
    </message>
    <message>
        <source>金</source>
        <translation>ven.</translation>
    </message>
    <message>
        <source>土</source>
        <translation>sam.</translation>
    </message>
    <message>
        <source>日</source>
        <translation>dim.</translation>
    </message>
    <message>
        <source>ローカル時刻との差 %1</source>
        <translation>%1 par rapport à l&apos;heure locale</translation>
    </message>
    <message>
        <source>%1 に夏時間開始 (%2)</source>
        <translation>Début de l&apos;heure d&apos;été&#xa0;: %1 (%2)</translation>
    </message>
    <message>
        <source>%1 に夏時間終了 (%2)</source>
        <translation>Fin de l&apos;heure d&apos;été&#xa0;: %1 (%2)</translation>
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
        <translation>Stockholm</translation>
    </message>
    <message>
        <source>ベルリン</source>
        <translation>Berlin</translation>
    </message>
    <message>
        <source>シンガポール</source>
        <translation>Singapour</translation>
    </message>
    <message>
        <source>東京</source>
        <translation>Tokyo</translation>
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
        <translation>New York</translation>
    </message>
</context>
<context>
    <name>model::Real48</name>
    <message>
        <source>浮動小数点オーバーフロー</source>
        <translation>Dépassement de capacité en virgule flottante</translation>
    </message>
</context>
<context>
    <name>model::RepeatDays</name>
    <message>
        <source>毎日</source>
        <translation>Tous les jours</translation>
    </message>
    <message>
        <source>一度だけ</source>
        <translation>Une fois</translation>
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
        <translation>point x,y</translation>
    </message>
    <message>
        <source>top-left、top-right、bottom-left、bottom-right、none のいずれか</source>
        <translation>top-left, top-right, bottom-left, bottom-right ou none</translation>
    </message>
    <message>
        <source>最初の位置</source>
        <translation>position de départ</translation>
    </message>
    <message>
        <source>時計より小さいずれ</source>
        <translation>décalage plus petit que l&apos;horloge</translation>
    </message>
    <message>
        <source>x,y,幅,高さ の形の長方形</source>
        <translation>rectangle x,y,largeur,hauteur</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>1 から 9 のゾーン</source>
        <translation>zone de 1 à 9</translation>
    </message>
    <message>
        <source>2024-01-07T09:05:00.000Z のような時刻</source>
        <translation>instant tel que 2024-01-07T09:05:00.000Z</translation>
    </message>
    <message>
        <source>簡易タイマーなし</source>
        <translation>aucune minuterie</translation>
    </message>
    <message>
        <source>Countdown/Due があるのに SoundAlarm も ShowMessage もないため、簡易タイマーなしとします</source>
        <translation>Countdown/Due est défini sans SoundAlarm ni ShowMessage&#xa0;; aucune minuterie n&apos;est utilisée</translation>
    </message>
    <message>
        <source>%1 か %2 の値</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>%1 が Shift-JIS で %2 バイトより長いため、収まるように切り詰めます</source>
        <translation>%1 dépasse %2 octets en Shift-JIS&#xa0;; il est tronqué</translation>
    </message>
    <message>
        <source>%1=%2 は、%3ではないため「%4」とします</source>
        <translation>%1=%2 n&apos;est pas valide (attendu&#xa0;: %3)&#xa0;; valeur utilisée&#xa0;: %4</translation>
    </message>
    <message>
        <source>%1 から %2 の x,y</source>
        <translation>x,y de %1 à %2</translation>
    </message>
    <message>
        <source>x,y が %1 から %2、幅,高さ が 1 から %3 の長方形</source>
        <translation>rectangle x,y,largeur,hauteur avec x,y de %1 à %2 et largeur,hauteur de 1 à %3</translation>
    </message>
    <message>
        <source>、</source>
        <comment>between two names in a list</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 ほか %2 個</source>
        <translation>%1 et %2 autres</translation>
    </message>
    <message>
        <source>%1 は使いません (時計は %2 個までです)</source>
        <translation>%1 non utilisé (%2 horloges au plus)</translation>
    </message>
    <message>
        <source>時計の知らないキー %1 は使いません</source>
        <translation>clés inconnues de l&apos;horloge, non utilisées&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 は時計のグループの書き方 ([Face0]、[Countdown] など) と違うため使いません</source>
        <translation>groupes non écrits comme ceux de l&apos;horloge ([Face0], [Countdown]...), non utilisés&#xa0;: %1</translation>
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
        <translation>lieu de la base des fuseaux horaires</translation>
    </message>
    <message>
        <source>印の元の場所</source>
        <translation>lieu propre de la marque</translation>
    </message>
    <message>
        <source>%1 が %2 文字より長いか制御文字を含むため、切り詰めて整えます</source>
        <translation>%1 dépasse %2 caractères ou contient des caractères de contrôle&#xa0;; il est tronqué et nettoyé</translation>
    </message>
    <message>
        <source>時間帯データベースの場所をコンマで区切ったもの</source>
        <translation>lieux de la base des fuseaux horaires séparés par des virgules</translation>
    </message>
    <message>
        <source>08:30-17:00 のような勤務時間</source>
        <translation>heures de travail telles que 08:30-17:00</translation>
    </message>
    <message>
        <source>mon-fri、sun-thu のような曜日</source>
        <translation>jours tels que mon-fri, sun-thu</translation>
    </message>
    <message>
        <source>その国の勤務日</source>
        <translation>jours ouvrés du pays</translation>
    </message>
    <message>
        <source>国コード (SE など)</source>
        <translation>un code de pays (comme SE)</translation>
    </message>
    <message>
        <source>時間帯の国</source>
        <translation>le pays du fuseau horaire</translation>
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
        <translation>Horloge mondiale</translation>
    </message>
    <message>
        <source>簡易タイマー</source>
        <translation>Minuterie</translation>
    </message>
    <message>
        <source>sekaidokei: アラームを鳴らせませんでした。サウンドサーバーもサウンドデバイスも応答しません</source>
        <translation>sekaidokei: l&apos;alarme n&apos;a pas pu être jouée&#xa0;: aucun serveur ni périphérique audio ne répond</translation>
    </message>
    <message>
        <source>アラームとタイマー</source>
        <translation>Alarmes et minuteurs</translation>
    </message>
    <message>
        <source>sekaidokei: %1 を鳴らせないため、サウンドテーマの %2 を鳴らします</source>
        <translation>sekaidokei&#xa0;: %1 ne peut pas être joué&#xa0;; le son %2 du thème sonore est joué à la place</translation>
    </message>
</context>
<context>
    <name>platform::Autostart</name>
    <message>
        <source>sekaidokei: %1 を書き込めません: %2</source>
        <translation>sekaidokei: impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>sekaidokei: %1 を削除できません: %2</source>
        <translation>sekaidokei: impossible de supprimer %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>platform::DesktopNotification</name>
    <message>
        <source>世界時計</source>
        <translation>Horloge mondiale</translation>
    </message>
</context>
<context>
    <name>platform::ErrorReport</name>
    <message>
        <source>世界時計</source>
        <translation>Horloge mondiale</translation>
    </message>
    <message>
        <source>不明なエラー</source>
        <translation>Erreur inconnue</translation>
    </message>
</context>
<context>
    <name>platform::PlaceDirectory</name>
    <message>
        <source>ja</source>
        <extracomment>The language of this translation as ICU names it (en, de, pt_BR): the names of cities and countries are shown in it.</extracomment>
        <translation>fr</translation>
    </message>
</context>
<context>
    <name>platform::SettingsStore</name>
    <message>
        <source>読めないため (%1)、初期設定を使います</source>
        <translation>illisible (%1)&#xa0;; les réglages par défaut sont utilisés</translation>
    </message>
    <message>
        <source>書き込めないため、変更は保存されません</source>
        <translation>impossible d&apos;y écrire&#xa0;: les modifications ne seront pas conservées</translation>
    </message>
    <message>
        <source>sekaidokei: %1: %2。</source>
        <translation>sekaidokei: %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>。</source>
        <comment>between two problems in one line</comment>
        <translation>&#xa0;; </translation>
    </message>
    <message>
        <source>sekaidokei: %1: 設定を書き込めません</source>
        <translation>sekaidokei: %1&#xa0;: impossible d&apos;écrire les réglages</translation>
    </message>
    <message>
        <source>%1 が二度以上あるため、最後の値を使います</source>
        <translation>indiqué plusieurs fois, la dernière valeur est utilisée&#xa0;: %1</translation>
    </message>
    <message>
        <source>フォルダ</source>
        <translation>un dossier</translation>
    </message>
    <message>
        <source>FIFO</source>
        <translation>une FIFO</translation>
    </message>
    <message>
        <source>ソケット</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>デバイス</source>
        <translation>un périphérique</translation>
    </message>
    <message>
        <source>ループするシンボリックリンク</source>
        <translation>un lien symbolique qui boucle</translation>
    </message>
    <message>
        <source>リンク先のないシンボリックリンク</source>
        <translation>un lien symbolique vers rien</translation>
    </message>
    <message>
        <source>ファイルでないもの</source>
        <translation>autre chose qu&apos;un fichier</translation>
    </message>
    <message>
        <source>%1 へのシンボリックリンク</source>
        <translation>un lien symbolique vers %1</translation>
    </message>
    <message>
        <source>%1 でファイルではないため、初期設定を使い、何も書き込みません</source>
        <translation>c&apos;est %1, pas un fichier&#xa0;: les réglages par défaut sont utilisés et rien n&apos;y est écrit</translation>
    </message>
    <message>
        <source>設定フォルダがないため (HOME も XDG_CONFIG_HOME も絶対パスではありません)、初期設定を使い、何も書き込みません</source>
        <translation>il n&apos;y a pas de dossier de réglages (ni HOME ni XDG_CONFIG_HOME n&apos;est un chemin absolu)&#xa0;: les réglages par défaut sont utilisés et rien n&apos;est écrit</translation>
    </message>
    <message>
        <source>ほか %1 件</source>
        <translation>et %1 autres</translation>
    </message>
    <message>
        <source>sekaidokei: %1: ファイルではないため、何も書き込みません</source>
        <translation>sekaidokei: %1&#xa0;: pas un fichier&#xa0;: rien n&apos;y est écrit</translation>
    </message>
    <message>
        <source>%1 行目</source>
        <translation>ligne %1</translation>
    </message>
    <message>
        <source>%1 に UTF-8 の文字ではないバイトがあり、� として読みます</source>
        <translation>les octets qui ne sont pas du texte UTF-8 sont lus comme �&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 行目「%2」</source>
        <translation>ligne %1 «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>設定ではない行 %1 は使いません</source>
        <translation>les lignes qui ne sont pas des réglages ne sont pas utilisées&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 バイトより大きいため読みません。初期設定を使い、最初の変更の前にファイルをそのまま横に残します</source>
        <translation>plus de %1 octets, non lu&#xa0;: les réglages par défaut sont utilisés, et le fichier est conservé tel quel à côté avant la première modification</translation>
    </message>
    <message>
        <source>sekaidokei: %1 は全部は読めなかったため、上書きする前に %2 として残しました</source>
        <translation>sekaidokei: %1 n&apos;a pas pu être lu en entier&#xa0;: il a été conservé sous %2 avant d&apos;être écrasé</translation>
    </message>
    <message>
        <source>sekaidokei: %1: %2 バイトより大きくなるため書き込みません</source>
        <translation>sekaidokei: %1&#xa0;: les réglages dépasseraient %2 octets et ne sont pas écrits</translation>
    </message>
    <message>
        <source>sekaidokei: %1 は全部は読めなかったため、%2 として残せないうちは上書きしません</source>
        <translation>sekaidokei: %1 n&apos;a pas pu être lu en entier ni conservé sous %2&#xa0;: il n&apos;est pas écrasé</translation>
    </message>
</context>
<context>
    <name>ui::AlarmsController</name>
    <message>
        <source>アラームとタイマー...(&amp;M)</source>
        <translation>Alarmes et m&amp;inuteurs...</translation>
    </message>
</context>
<context>
    <name>ui::AlarmsWindow</name>
    <message>
        <source>場所を探す...(&amp;E)</source>
        <translation>&amp;Chercher un lieu...</translation>
    </message>
    <message>
        <source>音を鳴らす(&amp;O)</source>
        <translation>Jouer un &amp;son</translation>
    </message>
    <message>
        <source>窓を出す(&amp;W)</source>
        <translation>Afficher une &amp;fenêtre</translation>
    </message>
    <message>
        <source>追加(&amp;A)</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>変更(&amp;C)</source>
        <translation>Modifi&amp;er</translation>
    </message>
    <message>
        <source>削除(&amp;D)</source>
        <translation>Su&amp;pprimer</translation>
    </message>
    <message>
        <source>アラームとタイマー</source>
        <translation>Alarmes et minuteurs</translation>
    </message>
    <message>
        <source>アラーム</source>
        <translation>Alarmes</translation>
    </message>
    <message>
        <source>時刻</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>場所</source>
        <translation>Lieu</translation>
    </message>
    <message>
        <source>曜日</source>
        <translation>Jours</translation>
    </message>
    <message>
        <source>名前</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>知らせ方</source>
        <translation>Alerte</translation>
    </message>
    <message>
        <source>次に鳴る時刻</source>
        <translation>Prochaine sonnerie</translation>
    </message>
    <message>
        <source>場所を探す</source>
        <translation>Chercher un lieu</translation>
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
        <translation>me</translation>
    </message>
    <message>
        <source>木</source>
        <translation>je</translation>
    </message>
    <message>
        <source>金</source>
        <translation>ve</translation>
    </message>
    <message>
        <source>土</source>
        <translation>sa</translation>
    </message>
    <message>
        <source>日</source>
        <translation>di</translation>
    </message>
    <message>
        <source>月曜日</source>
        <translation>lundi</translation>
    </message>
    <message>
        <source>火曜日</source>
        <translation>mardi</translation>
    </message>
    <message>
        <source>水曜日</source>
        <translation>mercredi</translation>
    </message>
    <message>
        <source>木曜日</source>
        <translation>jeudi</translation>
    </message>
    <message>
        <source>金曜日</source>
        <translation>vendredi</translation>
    </message>
    <message>
        <source>土曜日</source>
        <translation>samedi</translation>
    </message>
    <message>
        <source>日曜日</source>
        <translation>dimanche</translation>
    </message>
    <message>
        <source>アラームの名前</source>
        <translation>Nom de l&apos;alarme</translation>
    </message>
    <message>
        <source>時刻(&amp;H):</source>
        <translation>&amp;Heure&#xa0;:</translation>
    </message>
    <message>
        <source>場所(&amp;P):</source>
        <translation>&amp;Lieu&#xa0;:</translation>
    </message>
    <message>
        <source>繰り返す曜日:</source>
        <translation>Répéter&#xa0;:</translation>
    </message>
    <message>
        <source>名前(&amp;L):</source>
        <translation>N&amp;om&#xa0;:</translation>
    </message>
    <message>
        <source>アラーム %1</source>
        <comment>the alarm&apos;s time</comment>
        <translation>Alarme %1</translation>
    </message>
    <message>
        <source>音</source>
        <translation>son</translation>
    </message>
    <message>
        <source>窓</source>
        <translation>fenêtre</translation>
    </message>
</context>
<context>
    <name>ui::ClockFace</name>
    <message>
        <source>ほしまるの世界時計 Ver2.1</source>
        <translation>Horloge mondiale de Hoshimaru Ver2.1</translation>
    </message>
    <message>
        <source>ストップウォッチ計測中</source>
        <translation>Chronomètre en marche</translation>
    </message>
</context>
<context>
    <name>ui::ClockMenu</name>
    <message>
        <source>常に手前に表示(&amp;T)</source>
        <translation>Toujours au &amp;premier plan</translation>
    </message>
    <message>
        <source>すべてのワークスペースに表示(&amp;W)</source>
        <translation>Sur tous les &amp;espaces de travail</translation>
    </message>
    <message>
        <source>ログイン時に起動(&amp;L)</source>
        <translation>Lancer à la &amp;connexion</translation>
    </message>
    <message>
        <source>大きさ(&amp;Z)</source>
        <translation>&amp;Taille</translation>
    </message>
    <message>
        <source>不透明度(&amp;O)</source>
        <translation>&amp;Opacité</translation>
    </message>
    <message>
        <source>不透明度は、コンポジットマネージャーが動いているデスクトップでだけ表示されます</source>
        <translation>L’opacité ne se voit que sur un bureau doté d’un gestionnaire de composition</translation>
    </message>
    <message>
        <source>タスクバーに表示(&amp;B)</source>
        <translation>Afficher dans la &amp;barre des tâches</translation>
    </message>
</context>
<context>
    <name>ui::CountdownController</name>
    <message>
        <source>使用法及び時計配置...(&amp;S)</source>
        <translation>&amp;Utilisation et position de l&apos;horloge...</translation>
    </message>
</context>
<context>
    <name>ui::FaceSettingsButton</name>
    <message>
        <source>使用法と時計配置・簡易タイマーの設定を開く</source>
        <translation>Ouvrir le mode d&apos;emploi, la position de l&apos;horloge et la minuterie</translation>
    </message>
    <message>
        <source>簡易タイマー動作中</source>
        <translation>Minuterie en marche</translation>
    </message>
    <message>
        <source>簡易タイマー停止中</source>
        <translation>Minuterie arrêtée</translation>
    </message>
    <message>
        <source>プレビュー中: %1</source>
        <extracomment>The small button&apos;s name while every face shows another moment than now (%1: what the button opens).</extracomment>
        <translation>Aperçu&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>ui::FacesController</name>
    <message>
        <source>時計を追加(&amp;A)</source>
        <translation>&amp;Ajouter une horloge</translation>
    </message>
    <message>
        <source>この時計を閉じる(&amp;C)</source>
        <translation>&amp;Fermer cette horloge</translation>
    </message>
</context>
<context>
    <name>ui::MeetingPlanner</name>
    <message>
        <source>会議の時間を探す...(&amp;F)</source>
        <translation>Trouver une heure de réu&amp;nion...</translation>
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
        <translation>Choisir un lieu</translation>
    </message>
    <message>
        <source>都市、国、時間帯、UTC からの差 (+5:30)</source>
        <translation>Ville, pays, fuseau horaire, décalage UTC (+5:30)</translation>
    </message>
    <message>
        <source>見つかった場所</source>
        <translation>Lieux trouvés</translation>
    </message>
    <message>
        <source>元の場所に戻す</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>名前(&amp;N):</source>
        <translation>&amp;Nom&#xa0;:</translation>
    </message>
    <message>
        <source>検索(&amp;S):</source>
        <translation>&amp;Rechercher&#xa0;:</translation>
    </message>
    <message>
        <source>場所の選択 — 印 %1</source>
        <comment>the mark&apos;s letter</comment>
        <translation>Choisir un lieu — marque %1</translation>
    </message>
    <message>
        <source>場所の選択 — %1</source>
        <comment>the alarm</comment>
        <translation>Choisir un lieu — %1</translation>
    </message>
</context>
<context>
    <name>ui::PlaceTable</name>
    <message>
        <source>見つかりません。国名や +5:30 でも探せます</source>
        <translation>Rien trouvé. Essayez un pays ou un décalage comme +5:30</translation>
    </message>
    <message>
        <source>都市</source>
        <translation>Ville</translation>
    </message>
    <message>
        <source>国</source>
        <translation>Pays</translation>
    </message>
    <message>
        <source>時刻</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>日</source>
        <comment>column: the place&apos;s day against the machine&apos;s</comment>
        <translation>Jour</translation>
    </message>
    <message>
        <source>UTC からの差</source>
        <translation>Décalage UTC</translation>
    </message>
</context>
<context>
    <name>ui::PlacesController</name>
    <message>
        <source>実際の時刻で表示(&amp;R)</source>
        <translation>Heures locales &amp;réelles</translation>
    </message>
    <message>
        <source>この印の場所...(&amp;P)</source>
        <translation>Choisir un &amp;lieu pour cette marque...</translation>
    </message>
</context>
<context>
    <name>ui::PlannerWindow</name>
    <message>
        <source>会議の時間を探す</source>
        <translation>Trouver une heure de réunion</translation>
    </message>
    <message>
        <source>前の日</source>
        <translation>Jour précédent</translation>
    </message>
    <message>
        <source>今日</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>次の日</source>
        <translation>Jour suivant</translation>
    </message>
    <message>
        <source>日付</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>場所ごとの時刻</source>
        <translation>Heures par lieu</translation>
    </message>
    <message>
        <source>次の重なり ▶</source>
        <translation>Chevauchement suivant ▶</translation>
    </message>
    <message>
        <source>次の重なり</source>
        <translation>Chevauchement suivant</translation>
    </message>
    <message>
        <source>場所を追加...</source>
        <translation>Ajouter un lieu...</translation>
    </message>
    <message>
        <source>場所を追加</source>
        <translation>Ajouter un lieu</translation>
    </message>
    <message>
        <source>選んだ場所の勤務時間</source>
        <translation>Heures de travail du lieu choisi</translation>
    </message>
    <message>
        <source>選んだ場所の勤務日</source>
        <translation>Jours ouvrés du lieu choisi</translation>
    </message>
    <message>
        <source>勤務時間を設定</source>
        <translation>Définir les heures de travail</translation>
    </message>
    <message>
        <source>コピー</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>選んだ時刻をコピー</source>
        <translation>Copier l&apos;heure choisie</translation>
    </message>
    <message>
        <source>会議の件名</source>
        <translation>Objet de la réunion</translation>
    </message>
    <message>
        <source>会議の長さ</source>
        <translation>Durée de la réunion</translation>
    </message>
    <message>
        <source>招待状を保存...</source>
        <translation>Enregistrer l&apos;invitation...</translation>
    </message>
    <message>
        <source>招待状を保存</source>
        <translation>Enregistrer l&apos;invitation</translation>
    </message>
    <message>
        <source>勤務時間(&amp;H):</source>
        <translation>&amp;Heures de travail :</translation>
    </message>
    <message>
        <source>勤務日(&amp;W):</source>
        <translation>&amp;Jours ouvrés :</translation>
    </message>
    <message>
        <source>会議</source>
        <translation>Réunion</translation>
    </message>
    <message>
        <source>全員の勤務時間</source>
        <translation>Heures de travail de tous</translation>
    </message>
    <message>
        <source>%1 %2 %3 %4</source>
        <extracomment>A cell of the planner as assistive technology reads it: place, day and time, its state.</extracomment>
        <translation>%1 %2 %3 %4</translation>
    </message>
    <message>
        <source>%1を外す</source>
        <translation>Retirer %1</translation>
    </message>
    <message>
        <source>14 日以内に重なる日はありません</source>
        <translation>Aucun jour en commun dans les 14 prochains jours</translation>
    </message>
    <message>
        <source>先に表の時刻を選んでください。</source>
        <translation>Choisissez d&apos;abord une heure dans le tableau.</translation>
    </message>
    <message>
        <source>iCalendar ファイル (*.ics)</source>
        <translation>Fichiers iCalendar (*.ics)</translation>
    </message>
    <message>
        <source>%1 に書き込めません。</source>
        <translation>Impossible d&apos;écrire %1.</translation>
    </message>
    <message>
        <source>招待状をカレンダーで開きますか?</source>
        <translation>Ouvrir l&apos;invitation dans votre agenda ?</translation>
    </message>
    <message>
        <source>勤務時間は 09:00-18:00、勤務日は mon-fri のように書いてください。</source>
        <translation>Écrivez les heures de travail comme 09:00-18:00 et les jours ouvrés comme mon-fri.</translation>
    </message>
</context>
<context>
    <name>ui::PreviewController</name>
    <message>
        <source>時刻を指定して表示...(&amp;V)</source>
        <translation>Afficher une heure &amp;donnée...</translation>
    </message>
    <message>
        <source>現在時刻に戻る(&amp;N)</source>
        <translation>Revenir à &amp;maintenant</translation>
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
        <translation>Alarme (thème sonore)</translation>
    </message>
    <message>
        <source>完了 (サウンドテーマ)</source>
        <translation>Terminé (thème sonore)</translation>
    </message>
    <message>
        <source>ベル (サウンドテーマ)</source>
        <translation>Cloche (thème sonore)</translation>
    </message>
    <message>
        <source>メッセージ (サウンドテーマ)</source>
        <translation>Message (thème sonore)</translation>
    </message>
    <message>
        <source>試聴</source>
        <translation>Écouter</translation>
    </message>
    <message>
        <source>音のファイル</source>
        <translation>Fichier son</translation>
    </message>
    <message>
        <source>音のファイル (*.wav *.ogg *.oga *.flac)</source>
        <translation>Fichiers son (*.wav *.ogg *.oga *.flac)</translation>
    </message>
    <message>
        <source>音</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>ファイルを選ぶ...</source>
        <translation>Choisir un fichier...</translation>
    </message>
    <message>
        <source> 分</source>
        <translation>&#xa0;min</translation>
    </message>
    <message>
        <source>再通知までの分</source>
        <translation>Minutes avant le rappel</translation>
    </message>
    <message>
        <source>鳴り続ける分</source>
        <translation>Minutes de sonnerie sans réponse</translation>
    </message>
    <message>
        <source>音:</source>
        <translation>Son&#xa0;:</translation>
    </message>
    <message>
        <source>再通知まで:</source>
        <translation>Rappel après&#xa0;:</translation>
    </message>
    <message>
        <source>止めないときに鳴る長さ:</source>
        <translation>Sonne sans réponse pendant&#xa0;:</translation>
    </message>
    <message>
        <source>この音は鳴らせないため、代わりにサウンドテーマのアラームの音が鳴ります</source>
        <translation>Ce son ne peut pas être joué&#xa0;: le son d&apos;alarme du thème sonore est joué à la place</translation>
    </message>
    <message>
        <source>音を鳴らせません: サウンドサーバーもサウンドデバイスも応答しません</source>
        <translation>Aucun son ne peut être joué&#xa0;: ni serveur de son ni périphérique audio ne répond</translation>
    </message>
</context>
<context>
    <name>ui::RingWindow</name>
    <message>
        <source>止める(&amp;S)</source>
        <translation>&amp;Arrêter</translation>
    </message>
    <message>
        <source>すべて止める(&amp;A)</source>
        <translation>Arrêter &amp;tout</translation>
    </message>
    <message>
        <source>すべて止める</source>
        <translation>Arrêter tout</translation>
    </message>
    <message>
        <source>%1 を止める</source>
        <translation>Arrêter %1</translation>
    </message>
    <message>
        <source>%1分後に再通知(&amp;Z)</source>
        <translation>&amp;Rappel dans %1&#xa0;min</translation>
    </message>
    <message>
        <source>%1 を%2分後に再通知</source>
        <translation>Rappeler %1 dans %2&#xa0;min</translation>
    </message>
</context>
<context>
    <name>ui::RingingAlarms</name>
    <message>
        <source>止める</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>%1分後に再通知</source>
        <translation>Rappel dans %1&#xa0;min</translation>
    </message>
</context>
<context>
    <name>ui::SettingsDialog</name>
    <message>
        <source>じっちゃんの名にかけて時間だよ～！</source>
        <translation>Foi de grand-père, c&apos;est l&apos;heure&#xa0;!</translation>
    </message>
    <message>
        <source>動作中</source>
        <translation>Actif</translation>
    </message>
    <message>
        <source>停止中</source>
        <translation>Arrêté</translation>
    </message>
</context>
<context>
    <name>ui::ShowTimeWindow</name>
    <message>
        <source>時刻を指定して表示</source>
        <translation>Afficher une heure donnée</translation>
    </message>
    <message>
        <source>表示</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>時刻(&amp;T):</source>
        <translation>&amp;Heure&#xa0;:</translation>
    </message>
    <message>
        <source>日付(&amp;D):</source>
        <translation>&amp;Date&#xa0;:</translation>
    </message>
    <message>
        <source>場所(&amp;P):</source>
        <translation>&amp;Lieu&#xa0;:</translation>
    </message>
</context>
<context>
    <name>ui::SkinController</name>
    <message>
        <source>スキン %1 を読み込めません: %2</source>
        <translation>l&apos;habillage %1 ne peut pas être lu&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>ui::SkinMenu</name>
    <message>
        <source>スキン(&amp;K)</source>
        <translation>&amp;Habillage</translation>
    </message>
    <message>
        <source>スキンのフォルダーを開く(&amp;O)</source>
        <translation>&amp;Ouvrir le dossier des habillages</translation>
    </message>
</context>
<context>
    <name>ui::StopwatchPanel</name>
    <message>
        <source>ストップウォッチ</source>
        <translation>Chronomètre</translation>
    </message>
    <message>
        <source>スタート</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>ストップ</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>ラップ</source>
        <translation>Tour</translation>
    </message>
    <message>
        <source>リセット</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>ストップウォッチの時間</source>
        <translation>Temps du chronomètre</translation>
    </message>
    <message>
        <source>ラップの一覧</source>
        <translation>Tours</translation>
    </message>
    <message>
        <source>番号</source>
        <translation>N°</translation>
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
        <translation>Minuteurs</translation>
    </message>
    <message>
        <source>開始(&amp;T)</source>
        <translation>&amp;Démarrer</translation>
    </message>
    <message>
        <source>一時停止(&amp;U)</source>
        <translation>Me&amp;ttre en pause</translation>
    </message>
    <message>
        <source>再開(&amp;S)</source>
        <translation>&amp;Reprendre</translation>
    </message>
    <message>
        <source>取り消し(&amp;X)</source>
        <translation>A&amp;nnuler le minuteur</translation>
    </message>
    <message>
        <source>残り</source>
        <translation>Restant</translation>
    </message>
    <message>
        <source>名前</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>状態</source>
        <translation>État</translation>
    </message>
    <message>
        <source>時間</source>
        <translation>heures</translation>
    </message>
    <message>
        <source>分</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>secondes</translation>
    </message>
    <message>
        <source>タイマーの名前</source>
        <translation>Nom du minuteur</translation>
    </message>
    <message>
        <source>長さ(&amp;N):</source>
        <translation>D&amp;urée&#xa0;:</translation>
    </message>
    <message>
        <source>名前(&amp;B):</source>
        <translation>No&amp;m&#xa0;:</translation>
    </message>
    <message>
        <source>一時停止中</source>
        <translation>En pause</translation>
    </message>
</context>
</TS>
