"""Name lists of the kingdom's five peoples and of the rulers beyond it.

Japanese names are written in kanji, the European ones in katakana as a
Japanese reader would say them. All are ordinary names of their countries.
"""

FAMILY = {
    "JAPAN": """
        佐藤 鈴木 高橋 田中 伊藤 渡辺 山本 中村 小林 加藤 吉田 山田 佐々木 山口
        松本 井上 木村 林 清水 山崎 森 池田 橋本 阿部 石川 山下 中島 石井 小川
        前田 岡田 長谷川 藤田 後藤 近藤 村上 遠藤 青木 坂本 斎藤 福田 太田 西村
        藤井 金子 岡本 藤原 三浦 中野 原田 松田 竹内 上田 小野 北村 桜井 今井
    """,
    "UK": """
        スミス ジョーンズ ウィリアムズ テイラー ブラウン デイヴィス エヴァンズ
        ウィルソン トーマス ジョンソン ロバーツ ロビンソン トンプソン ライト
        ウォーカー ホワイト エドワーズ ヒューズ グリーン ホール ルイス ハリス
        クラーク ジャクソン ウッド ターナー マーティン クーパー ヒル ウォード
        モリス ムーア キング ワトソン ベイカー ハリソン モーガン ヤング アレン
        ミッチェル ジェイムズ アンダーソン フィリップス ベル ケリー ショー
        マーシャル フィッシャー カーター パーカー ベネット ハワード
    """,
    "ROMA": """
        ユリウス クラウディウス コルネリウス アエミリウス ファビウス ウァレリウス
        ポンペイウス リウィウス セルウィリウス スルピキウス トゥッリウス アントニウス
        カエキリウス ドミティウス フラウィウス ホラティウス ユニウス ルクレティウス
        マンリウス ミヌキウス オクタウィウス ポルキウス センプロニウス アウレリウス
        カッシウス リキニウス マルキウス ムキウス ペトロニウス プラウティウス
        クインクティウス ルティリウス セルギウス テレンティウス ウィプサニウス
        アシニウス ヘルウィウス カルプルニウス ファンニウス ゲッリウス ポストゥミウス
        ウェットゥリウス ウォルムニウス
    """,
    "FRANCE": """
        マルタン ベルナール デュボワ トマ ロベール リシャール プティ デュラン ルロワ
        モロー シモン ローラン ルフェーヴル ミシェル ダヴィッド ベルトラン ルー
        ヴァンサン フルニエ モレル ジラール アンドレ メルシエ デュポン ランベール
        ボネ フランソワ ルグラン ガルニエ フォール ルソー ブラン ゲラン アンリ
        シュヴァリエ ボワイエ ルメール ペラン モラン クレマン ゴーティエ マソン
        ルブラン バロー ルクレール ドゥラクロワ フォンテーヌ
    """,
    "GERMAN": """
        ミュラー シュミット シュナイダー フィッシャー ヴェーバー マイヤー ヴァーグナー
        ベッカー シュルツ ホフマン シェーファー コッホ バウアー リヒター クライン
        ヴォルフ シュレーダー ノイマン シュヴァルツ ツィンマーマン ブラウン クリューガー
        ハルトマン ランゲ ヴェルナー クラウゼ レーマン ケーラー ヘルマン ケーニヒ
        ヴァルター フックス カイザー ラング ヴァイス ペータース フランケ アルブレヒト
        ベルガー ロート ゾンマー ヴィンクラー ハース ブラント フォーゲル フリードリヒ
    """,
}

GIVEN = {
    ("japan", "M"): """
        一郎 健太 大輔 翔太 拓也 直樹 和也 誠 浩二 隆 修 進 茂 勇 清 正雄 義男 秀樹
        達也 智也 雄一 康介 信之 俊介 光男 弘 徹 哲也 亮 剛 学 豊 実 勝 武 正樹 孝
        明 宏 健一 英二 慎吾 竜也 三郎 四郎 源太 平八 伊織 左近 兵庫
    """,
    ("japan", "F"): """
        花子 幸子 和子 洋子 恵子 京子 節子 直子 由美 真由美 陽子 久美子 美穂 愛 彩
        舞 遥 葵 結衣 菜々 美咲 千尋 千代 静 雪 梅 菊 楓 桜 椿 蘭 小夜 初音 琴 綾
        志乃 瑞穂 早苗 文 鈴 紅葉 朝子 春香 夏美 秋子 冬子 咲 千鶴 八重
    """,
    ("uk", "M"): """
        ジョン ウィリアム ジェームズ ジョージ トーマス ヘンリー エドワード チャールズ
        リチャード ロバート アーサー フレデリック アルバート ウォルター ハリー ジャック
        オリヴァー サミュエル ダニエル マシュー アンドリュー デイヴィッド ピーター
        マイケル ポール マーク スティーヴン クリストファー ベンジャミン ジョセフ ヒュー
        ルーファス ジェフリー ギルバート ハロルド ナイジェル オズワルド パーシー ロジャー
        サイモン ティモシー ヴィクター ウィルフレッド アルフレッド エドマンド ローランド
        ラルフ
    """,
    ("uk", "F"): """
        メアリー エリザベス アン キャサリン マーガレット ジェーン サラ エミリー シャーロット
        アリス エレノア ヴィクトリア ルーシー ハンナ グレース エイミー ローラ ジェシカ
        レベッカ レイチェル ソフィー オリヴィア イザベル ベアトリス クララ ドロシー
        イーディス フローレンス ヘレン アイリーン ジュリア ロザリンド ミリアム ナンシー
        ペネロペ マチルダ モード ローズ ヴァイオレット ウィニフレッド ハリエット エスター
        エマ アグネス ブリジット セシリア
    """,
    ("roma", "M"): """
        ガイウス マルクス ルキウス プブリウス クイントゥス ティトゥス グナエウス アウルス
        デキムス セクストゥス セルウィウス スプリウス ティベリウス マニウス アッピウス
        ヌメリウス カエソ ウィビウス マクシムス セウェルス ルフス パウルス フェリクス
        ウィクトル ルキアヌス ホノリウス ウァレンス クレメンス ケルスス ゲルマヌス
        アグリッパ ブルートゥス カトゥルス フラックス ガッルス ニゲル ルプス ケルウス
        ファウストゥス プリスクス ウィタリス セクンドゥス テルティウス
    """,
    ("roma", "F"): """
        ユリア クラウディア コルネリア アエミリア ファビア ウァレリア リウィア セルウィリア
        トゥッリア アントニア カエキリア ドミティア フラウィア ホラティア ユニア
        ルクレティア マンリア オクタウィア ポルキア センプロニア アウレリア カッシア
        リキニア マルキア ペトロニア セルギア テレンティア アシニア ヘルウィア
        カルプルニア ポストゥミア ウィプサニア プラウティア ルティリア ミヌキア スルピキア
        ファウスティナ ルキッラ プリスカ セクスティア マルケッラ ドルシッラ ルフィナ
        ウァレンティナ
    """,
    ("france", "M"): """
        ジャン ピエール ルイ フランソワ ジャック アンリ シャルル フィリップ ミシェル
        アンドレ ポール ジョルジュ マルセル ルネ ロジェ ベルナール クロード ジェラール
        イヴ ジュール エミール ガストン レオン リュシアン モーリス テオドール ギヨーム
        ニコラ アントワーヌ ヴァンサン エティエンヌ ドニ オーギュスト ラファエル マチュー
        ユーグ アルマン ベルトラン オリヴィエ セバスチャン ティボー ジル ローラン
        ジュリアン
    """,
    ("france", "F"): """
        マリー ジャンヌ マルグリット ルイーズ カトリーヌ フランソワーズ シモーヌ
        ジュリエット ソフィー クレール アンヌ イザベル エレーヌ コレット ジョゼフィーヌ
        マドレーヌ ヴェロニク ブリジット セシル ドミニク エロディ ナタリー オデット
        ポーリーヌ ローズ リュシー アメリ ガブリエル エステル アデル ベアトリス ソランジュ
        ジゼル イヴォンヌ レア マノン シャンタル アニエス カミーユ マチルド ヴィヴィアンヌ
        オルタンス エディット
    """,
    ("german", "M"): """
        ハンス フリードリヒ ヴィルヘルム カール ハインリヒ ヨハン オットー ヘルマン
        エルンスト ルートヴィヒ ゲオルク フランツ ヴァルター クルト ヘルムート ディーター
        ユルゲン クラウス ヴォルフガング ゲルハルト ウルリヒ ベルント ライナー ホルスト
        マンフレート ジークフリート コンラート ルドルフ アルブレヒト ベルンハルト
        ゴットフリート エーリヒ グスタフ マクシミリアン レオポルト ヴェルナー ハインツ
        アウグスト テオドール ローラント ディートリヒ エッカルト ハルトムート ルーカス
    """,
    ("german", "F"): """
        アンナ マリア エリーザベト ゲルトルート ヘートヴィヒ マルガレーテ ヘレーネ
        カタリーナ ゾフィー ルイーゼ シャルロッテ フリーダ ヒルデガルト イルゼ ウルズラ
        ギーゼラ ブリギッテ レナーテ ハンネローレ クリスタ ペトラ ザビーネ モニカ
        アンゲリカ ベアーテ ユッタ カローラ ドーリス エルケ ハイケ グレーテル
        リーゼロッテ マグダレーナ アーデルハイト クララ エミーリエ ヨハンナ テレーゼ
        ヴィルヘルミーネ フランツィスカ コルネーリア ローザ イングリット
    """,
}

# The Demon King, the King of dragons, the Count of the dead, the Chief of
# the beastmen and the Fairy King, in this order. Their titles are shown
# beside the names, so the lines hold the personal names only.
MONSTERS = ["ザルヴォグ", "イグナフェル", "アシュヴァイン", "ガロウバ", "ティルセリオ"]


def split(block):
    words = block.split()
    if len(words) != len(set(words)):
        seen, dup = set(), []
        for w in words:
            if w in seen:
                dup.append(w)
            seen.add(w)
        raise ValueError(f"duplicate names: {dup}")
    return words


def family_lines():
    """'name,KEY,' per line; the closing comma keeps the key clean of line ends."""
    lines = []
    for key, block in FAMILY.items():
        lines += [f"{name},{key}," for name in split(block)]
    return lines


def given_files():
    """File name -> lines for the ten given-name lists."""
    return {f"{origin}firstname{sex}.csv": split(block)
            for (origin, sex), block in GIVEN.items()}


# ---- the same names in Latin letters, for the English interface ----------------------------

def latin_files():
    """File name -> lines of the Latin-letter lists that stand beside the
    name lists: 'name,KEY,Latin' for the family names, 'name,Latin' for the
    given names and the leaders. UTF-8, as Latin names need letters CP932
    lacks (é, ü, ō)."""
    from datagen import latin
    out = {}
    family = []
    for key, block in FAMILY.items():
        forms = latin.table(latin.FAMILY[key])
        family += [line.replace(",", f",{key},", 1)
                   for line in latin.latin_lines(split(block), forms, f"family names {key}")]
    out["familynamelist.csv"] = family
    for (origin, sex), block in GIVEN.items():
        forms = latin.table(latin.GIVEN[(origin, sex)])
        out[f"{origin}firstname{sex}.csv"] = latin.latin_lines(split(block), forms, f"given names {origin} {sex}")
    out["monsternamelist.csv"] = latin.latin_lines(MONSTERS, latin.MONSTERS, "leader names")
    return out
