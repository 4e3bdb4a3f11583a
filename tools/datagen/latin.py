"""The names of names.py in Latin letters, for the English interface.

Japanese names in Hepburn romanisation with macrons for long vowels; the
European names as their own countries spell them (ジョン is John, not Jon),
accents and umlauts kept. Each table maps a list's name to its Latin form;
every name of names.py must have one (latin_lines checks it).
"""

FAMILY = {
    "JAPAN": """
        佐藤=Satō 鈴木=Suzuki 高橋=Takahashi 田中=Tanaka 伊藤=Itō 渡辺=Watanabe 山本=Yamamoto
        中村=Nakamura 小林=Kobayashi 加藤=Katō 吉田=Yoshida 山田=Yamada 佐々木=Sasaki
        山口=Yamaguchi 松本=Matsumoto 井上=Inoue 木村=Kimura 林=Hayashi 清水=Shimizu
        山崎=Yamazaki 森=Mori 池田=Ikeda 橋本=Hashimoto 阿部=Abe 石川=Ishikawa 山下=Yamashita
        中島=Nakajima 石井=Ishii 小川=Ogawa 前田=Maeda 岡田=Okada 長谷川=Hasegawa 藤田=Fujita
        後藤=Gotō 近藤=Kondō 村上=Murakami 遠藤=Endō 青木=Aoki 坂本=Sakamoto 斎藤=Saitō
        福田=Fukuda 太田=Ōta 西村=Nishimura 藤井=Fujii 金子=Kaneko 岡本=Okamoto 藤原=Fujiwara
        三浦=Miura 中野=Nakano 原田=Harada 松田=Matsuda 竹内=Takeuchi 上田=Ueda 小野=Ono
        北村=Kitamura 桜井=Sakurai 今井=Imai
    """,
    "UK": """
        スミス=Smith ジョーンズ=Jones ウィリアムズ=Williams テイラー=Taylor ブラウン=Brown
        デイヴィス=Davies エヴァンズ=Evans ウィルソン=Wilson トーマス=Thomas ジョンソン=Johnson
        ロバーツ=Roberts ロビンソン=Robinson トンプソン=Thompson ライト=Wright ウォーカー=Walker
        ホワイト=White エドワーズ=Edwards ヒューズ=Hughes グリーン=Green ホール=Hall ルイス=Lewis
        ハリス=Harris クラーク=Clarke ジャクソン=Jackson ウッド=Wood ターナー=Turner
        マーティン=Martin クーパー=Cooper ヒル=Hill ウォード=Ward モリス=Morris ムーア=Moore
        キング=King ワトソン=Watson ベイカー=Baker ハリソン=Harrison モーガン=Morgan ヤング=Young
        アレン=Allen ミッチェル=Mitchell ジェイムズ=James アンダーソン=Anderson
        フィリップス=Phillips ベル=Bell ケリー=Kelly ショー=Shaw マーシャル=Marshall
        フィッシャー=Fisher カーター=Carter パーカー=Parker ベネット=Bennett ハワード=Howard
    """,
    "ROMA": """
        ユリウス=Julius クラウディウス=Claudius コルネリウス=Cornelius アエミリウス=Aemilius
        ファビウス=Fabius ウァレリウス=Valerius ポンペイウス=Pompeius リウィウス=Livius
        セルウィリウス=Servilius スルピキウス=Sulpicius トゥッリウス=Tullius アントニウス=Antonius
        カエキリウス=Caecilius ドミティウス=Domitius フラウィウス=Flavius ホラティウス=Horatius
        ユニウス=Junius ルクレティウス=Lucretius マンリウス=Manlius ミヌキウス=Minucius
        オクタウィウス=Octavius ポルキウス=Porcius センプロニウス=Sempronius アウレリウス=Aurelius
        カッシウス=Cassius リキニウス=Licinius マルキウス=Marcius ムキウス=Mucius
        ペトロニウス=Petronius プラウティウス=Plautius クインクティウス=Quinctius
        ルティリウス=Rutilius セルギウス=Sergius テレンティウス=Terentius ウィプサニウス=Vipsanius
        アシニウス=Asinius ヘルウィウス=Helvius カルプルニウス=Calpurnius ファンニウス=Fannius
        ゲッリウス=Gellius ポストゥミウス=Postumius ウェットゥリウス=Vetturius ウォルムニウス=Volumnius
    """,
    "FRANCE": """
        マルタン=Martin ベルナール=Bernard デュボワ=Dubois トマ=Thomas ロベール=Robert
        リシャール=Richard プティ=Petit デュラン=Durand ルロワ=Leroy モロー=Moreau シモン=Simon
        ローラン=Laurent ルフェーヴル=Lefèvre ミシェル=Michel ダヴィッド=David ベルトラン=Bertrand
        ルー=Roux ヴァンサン=Vincent フルニエ=Fournier モレル=Morel ジラール=Girard アンドレ=André
        メルシエ=Mercier デュポン=Dupont ランベール=Lambert ボネ=Bonnet フランソワ=François
        ルグラン=Legrand ガルニエ=Garnier フォール=Faure ルソー=Rousseau ブラン=Blanc ゲラン=Guérin
        アンリ=Henry シュヴァリエ=Chevalier ボワイエ=Boyer ルメール=Lemaire ペラン=Perrin
        モラン=Morin クレマン=Clément ゴーティエ=Gautier マソン=Masson ルブラン=Lebrun
        バロー=Barrault ルクレール=Leclerc ドゥラクロワ=Delacroix フォンテーヌ=Fontaine
    """,
    "GERMAN": """
        ミュラー=Müller シュミット=Schmidt シュナイダー=Schneider フィッシャー=Fischer
        ヴェーバー=Weber マイヤー=Meyer ヴァーグナー=Wagner ベッカー=Becker シュルツ=Schulz
        ホフマン=Hoffmann シェーファー=Schäfer コッホ=Koch バウアー=Bauer リヒター=Richter
        クライン=Klein ヴォルフ=Wolf シュレーダー=Schröder ノイマン=Neumann シュヴァルツ=Schwarz
        ツィンマーマン=Zimmermann ブラウン=Braun クリューガー=Krüger ハルトマン=Hartmann
        ランゲ=Lange ヴェルナー=Werner クラウゼ=Krause レーマン=Lehmann ケーラー=Köhler
        ヘルマン=Hermann ケーニヒ=König ヴァルター=Walter フックス=Fuchs カイザー=Kaiser
        ラング=Lang ヴァイス=Weiß ペータース=Peters フランケ=Franke アルブレヒト=Albrecht
        ベルガー=Berger ロート=Roth ゾンマー=Sommer ヴィンクラー=Winkler ハース=Haas
        ブラント=Brandt フォーゲル=Vogel フリードリヒ=Friedrich
    """,
}

GIVEN = {
    ("japan", "M"): """
        一郎=Ichirō 健太=Kenta 大輔=Daisuke 翔太=Shōta 拓也=Takuya 直樹=Naoki 和也=Kazuya
        誠=Makoto 浩二=Kōji 隆=Takashi 修=Osamu 進=Susumu 茂=Shigeru 勇=Isamu 清=Kiyoshi
        正雄=Masao 義男=Yoshio 秀樹=Hideki 達也=Tatsuya 智也=Tomoya 雄一=Yūichi 康介=Kōsuke
        信之=Nobuyuki 俊介=Shunsuke 光男=Mitsuo 弘=Hiroshi 徹=Tōru 哲也=Tetsuya 亮=Ryō
        剛=Tsuyoshi 学=Manabu 豊=Yutaka 実=Minoru 勝=Masaru 武=Takeshi 正樹=Masaki 孝=Takashi
        明=Akira 宏=Hiroshi 健一=Ken'ichi 英二=Eiji 慎吾=Shingo 竜也=Tatsuya 三郎=Saburō
        四郎=Shirō 源太=Genta 平八=Heihachi 伊織=Iori 左近=Sakon 兵庫=Hyōgo
    """,
    ("japan", "F"): """
        花子=Hanako 幸子=Sachiko 和子=Kazuko 洋子=Yōko 恵子=Keiko 京子=Kyōko 節子=Setsuko
        直子=Naoko 由美=Yumi 真由美=Mayumi 陽子=Yōko 久美子=Kumiko 美穂=Miho 愛=Ai 彩=Aya
        舞=Mai 遥=Haruka 葵=Aoi 結衣=Yui 菜々=Nana 美咲=Misaki 千尋=Chihiro 千代=Chiyo
        静=Shizuka 雪=Yuki 梅=Ume 菊=Kiku 楓=Kaede 桜=Sakura 椿=Tsubaki 蘭=Ran 小夜=Sayo
        初音=Hatsune 琴=Koto 綾=Aya 志乃=Shino 瑞穂=Mizuho 早苗=Sanae 文=Fumi 鈴=Suzu
        紅葉=Momiji 朝子=Asako 春香=Haruka 夏美=Natsumi 秋子=Akiko 冬子=Fuyuko 咲=Saki
        千鶴=Chizuru 八重=Yae
    """,
    ("uk", "M"): """
        ジョン=John ウィリアム=William ジェームズ=James ジョージ=George トーマス=Thomas
        ヘンリー=Henry エドワード=Edward チャールズ=Charles リチャード=Richard ロバート=Robert
        アーサー=Arthur フレデリック=Frederick アルバート=Albert ウォルター=Walter ハリー=Harry
        ジャック=Jack オリヴァー=Oliver サミュエル=Samuel ダニエル=Daniel マシュー=Matthew
        アンドリュー=Andrew デイヴィッド=David ピーター=Peter マイケル=Michael ポール=Paul
        マーク=Mark スティーヴン=Stephen クリストファー=Christopher ベンジャミン=Benjamin
        ジョセフ=Joseph ヒュー=Hugh ルーファス=Rufus ジェフリー=Geoffrey ギルバート=Gilbert
        ハロルド=Harold ナイジェル=Nigel オズワルド=Oswald パーシー=Percy ロジャー=Roger
        サイモン=Simon ティモシー=Timothy ヴィクター=Victor ウィルフレッド=Wilfred
        アルフレッド=Alfred エドマンド=Edmund ローランド=Roland ラルフ=Ralph
    """,
    ("uk", "F"): """
        メアリー=Mary エリザベス=Elizabeth アン=Anne キャサリン=Catherine マーガレット=Margaret
        ジェーン=Jane サラ=Sarah エミリー=Emily シャーロット=Charlotte アリス=Alice
        エレノア=Eleanor ヴィクトリア=Victoria ルーシー=Lucy ハンナ=Hannah グレース=Grace
        エイミー=Amy ローラ=Laura ジェシカ=Jessica レベッカ=Rebecca レイチェル=Rachel
        ソフィー=Sophie オリヴィア=Olivia イザベル=Isabel ベアトリス=Beatrice クララ=Clara
        ドロシー=Dorothy イーディス=Edith フローレンス=Florence ヘレン=Helen アイリーン=Eileen
        ジュリア=Julia ロザリンド=Rosalind ミリアム=Miriam ナンシー=Nancy ペネロペ=Penelope
        マチルダ=Matilda モード=Maud ローズ=Rose ヴァイオレット=Violet ウィニフレッド=Winifred
        ハリエット=Harriet エスター=Esther エマ=Emma アグネス=Agnes ブリジット=Bridget
        セシリア=Cecilia
    """,
    ("roma", "M"): """
        ガイウス=Gaius マルクス=Marcus ルキウス=Lucius プブリウス=Publius クイントゥス=Quintus
        ティトゥス=Titus グナエウス=Gnaeus アウルス=Aulus デキムス=Decimus セクストゥス=Sextus
        セルウィウス=Servius スプリウス=Spurius ティベリウス=Tiberius マニウス=Manius
        アッピウス=Appius ヌメリウス=Numerius カエソ=Caeso ウィビウス=Vibius マクシムス=Maximus
        セウェルス=Severus ルフス=Rufus パウルス=Paullus フェリクス=Felix ウィクトル=Victor
        ルキアヌス=Lucianus ホノリウス=Honorius ウァレンス=Valens クレメンス=Clemens
        ケルスス=Celsus ゲルマヌス=Germanus アグリッパ=Agrippa ブルートゥス=Brutus
        カトゥルス=Catulus フラックス=Flaccus ガッルス=Gallus ニゲル=Niger ルプス=Lupus
        ケルウス=Cervus ファウストゥス=Faustus プリスクス=Priscus ウィタリス=Vitalis
        セクンドゥス=Secundus テルティウス=Tertius
    """,
    ("roma", "F"): """
        ユリア=Julia クラウディア=Claudia コルネリア=Cornelia アエミリア=Aemilia ファビア=Fabia
        ウァレリア=Valeria リウィア=Livia セルウィリア=Servilia トゥッリア=Tullia
        アントニア=Antonia カエキリア=Caecilia ドミティア=Domitia フラウィア=Flavia
        ホラティア=Horatia ユニア=Junia ルクレティア=Lucretia マンリア=Manlia
        オクタウィア=Octavia ポルキア=Porcia センプロニア=Sempronia アウレリア=Aurelia
        カッシア=Cassia リキニア=Licinia マルキア=Marcia ペトロニア=Petronia セルギア=Sergia
        テレンティア=Terentia アシニア=Asinia ヘルウィア=Helvia カルプルニア=Calpurnia
        ポストゥミア=Postumia ウィプサニア=Vipsania プラウティア=Plautia ルティリア=Rutilia
        ミヌキア=Minucia スルピキア=Sulpicia ファウスティナ=Faustina ルキッラ=Lucilla
        プリスカ=Prisca セクスティア=Sextia マルケッラ=Marcella ドルシッラ=Drusilla
        ルフィナ=Rufina ウァレンティナ=Valentina
    """,
    ("france", "M"): """
        ジャン=Jean ピエール=Pierre ルイ=Louis フランソワ=François ジャック=Jacques アンリ=Henri
        シャルル=Charles フィリップ=Philippe ミシェル=Michel アンドレ=André ポール=Paul
        ジョルジュ=Georges マルセル=Marcel ルネ=René ロジェ=Roger ベルナール=Bernard
        クロード=Claude ジェラール=Gérard イヴ=Yves ジュール=Jules エミール=Émile
        ガストン=Gaston レオン=Léon リュシアン=Lucien モーリス=Maurice テオドール=Théodore
        ギヨーム=Guillaume ニコラ=Nicolas アントワーヌ=Antoine ヴァンサン=Vincent
        エティエンヌ=Étienne ドニ=Denis オーギュスト=Auguste ラファエル=Raphaël マチュー=Mathieu
        ユーグ=Hugues アルマン=Armand ベルトラン=Bertrand オリヴィエ=Olivier
        セバスチャン=Sébastien ティボー=Thibault ジル=Gilles ローラン=Laurent ジュリアン=Julien
    """,
    ("france", "F"): """
        マリー=Marie ジャンヌ=Jeanne マルグリット=Marguerite ルイーズ=Louise カトリーヌ=Catherine
        フランソワーズ=Françoise シモーヌ=Simone ジュリエット=Juliette ソフィー=Sophie
        クレール=Claire アンヌ=Anne イザベル=Isabelle エレーヌ=Hélène コレット=Colette
        ジョゼフィーヌ=Joséphine マドレーヌ=Madeleine ヴェロニク=Véronique ブリジット=Brigitte
        セシル=Cécile ドミニク=Dominique エロディ=Élodie ナタリー=Nathalie オデット=Odette
        ポーリーヌ=Pauline ローズ=Rose リュシー=Lucie アメリ=Amélie ガブリエル=Gabrielle
        エステル=Estelle アデル=Adèle ベアトリス=Béatrice ソランジュ=Solange ジゼル=Gisèle
        イヴォンヌ=Yvonne レア=Léa マノン=Manon シャンタル=Chantal アニエス=Agnès
        カミーユ=Camille マチルド=Mathilde ヴィヴィアンヌ=Vivienne オルタンス=Hortense
        エディット=Édith
    """,
    ("german", "M"): """
        ハンス=Hans フリードリヒ=Friedrich ヴィルヘルム=Wilhelm カール=Karl ハインリヒ=Heinrich
        ヨハン=Johann オットー=Otto ヘルマン=Hermann エルンスト=Ernst ルートヴィヒ=Ludwig
        ゲオルク=Georg フランツ=Franz ヴァルター=Walter クルト=Kurt ヘルムート=Helmut
        ディーター=Dieter ユルゲン=Jürgen クラウス=Klaus ヴォルフガング=Wolfgang
        ゲルハルト=Gerhard ウルリヒ=Ulrich ベルント=Bernd ライナー=Rainer ホルスト=Horst
        マンフレート=Manfred ジークフリート=Siegfried コンラート=Konrad ルドルフ=Rudolf
        アルブレヒト=Albrecht ベルンハルト=Bernhard ゴットフリート=Gottfried エーリヒ=Erich
        グスタフ=Gustav マクシミリアン=Maximilian レオポルト=Leopold ヴェルナー=Werner
        ハインツ=Heinz アウグスト=August テオドール=Theodor ローラント=Roland
        ディートリヒ=Dietrich エッカルト=Eckart ハルトムート=Hartmut ルーカス=Lukas
    """,
    ("german", "F"): """
        アンナ=Anna マリア=Maria エリーザベト=Elisabeth ゲルトルート=Gertrud ヘートヴィヒ=Hedwig
        マルガレーテ=Margarete ヘレーネ=Helene カタリーナ=Katharina ゾフィー=Sophie
        ルイーゼ=Luise シャルロッテ=Charlotte フリーダ=Frieda ヒルデガルト=Hildegard イルゼ=Ilse
        ウルズラ=Ursula ギーゼラ=Gisela ブリギッテ=Brigitte レナーテ=Renate
        ハンネローレ=Hannelore クリスタ=Christa ペトラ=Petra ザビーネ=Sabine モニカ=Monika
        アンゲリカ=Angelika ベアーテ=Beate ユッタ=Jutta カローラ=Carola ドーリス=Doris
        エルケ=Elke ハイケ=Heike グレーテル=Gretel リーゼロッテ=Liselotte
        マグダレーナ=Magdalena アーデルハイト=Adelheid クララ=Klara エミーリエ=Emilie
        ヨハンナ=Johanna テレーゼ=Therese ヴィルヘルミーネ=Wilhelmine フランツィスカ=Franziska
        コルネーリア=Cornelia ローザ=Rosa イングリット=Ingrid
    """,
}

# The five leaders of names.MONSTERS, in the same order.
MONSTERS = {"ザルヴォグ": "Zalvog", "イグナフェル": "Ignafel", "アシュヴァイン": "Ashvein",
            "ガロウバ": "Garouba", "ティルセリオ": "Tilserio"}


def table(block):
    """'name=Latin' words -> {name: Latin}."""
    out = {}
    for word in block.split():
        name, sep, latin = word.partition("=")
        if not sep or not name or not latin:
            raise ValueError(f"not name=Latin: {word!r}")
        if name in out:
            raise ValueError(f"{name} twice")
        out[name] = latin.replace("_", " ")
    return out


def latin_lines(names, forms, where):
    """'name,Latin' for each name, in list order; every name needs its form."""
    missing = [n for n in names if n not in forms]
    if missing:
        raise ValueError(f"{where}: no Latin form for {missing}")
    extra = sorted(set(forms) - set(names))
    if extra:
        raise ValueError(f"{where}: Latin forms of names the list lacks: {extra}")
    return [f"{n},{forms[n]}" for n in names]
