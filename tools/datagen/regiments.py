"""The regiment table (regimentspec.csv): 28 kingdom rows and 24 demon rows.

Column order of a row: number, name, tier, melee, shooting, magic (the three
attacks are stored x100), mobility, defence rate, exposure, rear weight,
deployment rule, deployment threshold. tools/REGIMENT_TABLE.md explains the
choice of every value.
"""

HEADER = "番号,名称,等級,白兵,射撃,法撃,機動,防御,露出,後方重み,展開規則,展開閾値"

# Kingdom classes by technology level 1..7. The values that the budget
# window's level tooltips quote are the ones set here; keep them together.
INFANTRY = dict(melee=[200, 200, 300, 400, 500, 600, 800],
                shooting=[400, 500, 700, 900, 1100, 1500, 1900],
                magic=[0] * 7,
                mobility=[10, 10, 10, 10, 11, 11, 11],
                defence=[15] * 7,
                exposure=[1.00] * 7)
CAVALRY = dict(melee=[800, 1000, 1300, 1600, 2000, 2500, 3000],
               shooting=[0] * 7,
               magic=[0] * 7,
               mobility=[20, 20, 21, 21, 22, 22, 23],
               defence=[10] * 7,
               exposure=[1.20] * 7)
MAGIC_TROOPS = dict(melee=[100] * 7,
                    shooting=[0] * 7,
                    magic=[500, 600, 800, 1100, 1400, 1800, 2400],
                    mobility=[7, 7, 7, 6, 6, 6, 5],
                    defence=[5] * 7,
                    exposure=[1.20] * 7)
SUMMON = dict(melee=[600] * 7,
              shooting=[200, 500, 1000, 1500, 2000, 2700, 3500],
              magic=[0] * 7,
              mobility=[16, 20, 24, 28, 32, 36, 40],
              defence=[10, 20, 40, 60, 80, 90, 100],
              exposure=[1.00] * 7)

# Rows 0..27 in the order the class lookup expects: infantry, cavalry,
# magic troops, summons.
KINGDOM_CLASSES = [INFANTRY, CAVALRY, MAGIC_TROOPS, SUMMON]


def TrNoop(name):
    """Marks a name the game shows for the catalogue of translations
    (tools/update-po reads this file); the table keeps it as it stands."""
    return name


# Demon rows 28..51: name, tier, melee, shooting, magic, mobility, defence,
# exposure, rear weight, deployment rule, deployment threshold.
DEMONS = {
    # The common host every front raises.
    28: (TrNoop("小鬼の歩兵団"), 1, 120, 50, 0, 10, 10, 1.00, 0.03, 1, 0),
    29: (TrNoop("小鬼の弓兵団"), 1, 80, 180, 0, 10, 10, 1.00, 0.04, 2, 990),
    30: (TrNoop("闇の呪術師団"), 2, 40, 0, 270, 8, 5, 1.20, 0.07, 6, 820),
    31: (TrNoop("魔狼騎兵団"), 2, 250, 0, 0, 22, 10, 1.10, 0.06, 5, 870),
    32: (TrNoop("大鬼の戦士団"), 2, 220, 0, 0, 6, 20, 1.00, 0.05, 4, 910),
    # Mountain pair (lesser, greater).
    33: (TrNoop("岩鬼の投石団"), 2, 110, 160, 0, 24, 30, 0.80, 0.05, 3, 950),
    34: (TrNoop("山巨人の群れ"), 3, 360, 180, 0, 21, 40, 0.80, 0.08, 7, 750),
    # Eastern elite and the King of dragons' own regiment.
    35: (TrNoop("火竜の群れ"), 4, 420, 390, 0, 20, 50, 0.90, 0.12, 9, 520),
    36: (TrNoop("飛竜騎兵団"), 4, 360, 180, 0, 30, 30, 1.00, 0.10, 8, 620),
    37: (TrNoop("龍王の親衛竜団"), 5, 600, 520, 220, 26, 70, 0.80, 0.15, 10, 380),
    # Western elite: the Count's own regiment first, as the deployment list has it.
    38: (TrNoop("伯爵の不死近衛団"), 5, 510, 0, 510, 16, 70, 0.60, 0.15, 10, 380),
    39: (TrNoop("怨霊の群れ"), 4, 90, 0, 450, 14, 60, 0.50, 0.12, 9, 520),
    40: (TrNoop("死霊騎士団"), 4, 390, 0, 90, 16, 40, 0.80, 0.10, 8, 620),
    # Southern elite: the Chief's own regiment first.
    41: (TrNoop("獣王の親衛戦士団"), 5, 720, 120, 0, 24, 50, 0.90, 0.15, 10, 380),
    42: (TrNoop("獣人狂戦士団"), 4, 570, 0, 0, 20, 10, 1.20, 0.12, 9, 520),
    43: (TrNoop("獣人突撃兵団"), 4, 450, 40, 0, 22, 25, 1.10, 0.10, 8, 620),
    # Forest pair (greater, lesser).
    44: (TrNoop("古樹の魔獣団"), 3, 300, 90, 0, 15, 50, 0.90, 0.08, 7, 750),
    45: (TrNoop("森鬼の狩人団"), 2, 90, 200, 0, 18, 15, 0.70, 0.05, 3, 950),
    # River pair (lesser, greater).
    46: (TrNoop("水魔の群れ"), 2, 160, 90, 0, 21, 15, 1.00, 0.05, 3, 950),
    47: (TrNoop("大海蛇の群れ"), 3, 300, 210, 0, 21, 35, 0.90, 0.08, 7, 750),
    # Swamp pair (greater, lesser).
    48: (TrNoop("毒沼の魔獣団"), 3, 270, 90, 180, 30, 30, 0.80, 0.08, 7, 750),
    49: (TrNoop("沼鬼の群れ"), 2, 140, 50, 0, 27, 20, 0.90, 0.05, 3, 950),
    # Plain pair (greater, lesser).
    50: (TrNoop("黒鎧の重騎兵団"), 3, 330, 0, 0, 18, 30, 0.90, 0.08, 7, 750),
    51: (TrNoop("魔獣騎兵団"), 2, 180, 0, 0, 20, 10, 1.10, 0.05, 3, 950),
}


def rows():
    """The 52 rows as lists of column texts, row index first."""
    out = []
    for cls in KINGDOM_CLASSES:
        for lv in range(7):
            n = len(out)
            out.append([str(n), "NONE", str(lv + 1),
                        str(cls["melee"][lv]), str(cls["shooting"][lv]),
                        str(cls["magic"][lv]), str(cls["mobility"][lv]),
                        str(cls["defence"][lv]), f"{cls['exposure'][lv]:.2f}",
                        "0.00", "0", "0"])
    for n in range(28, 52):
        name, tier, mel, sho, mag, mob, dfn, exp, rw, rule, thr = DEMONS[n]
        out.append([str(n), name, str(tier), str(mel), str(sho), str(mag),
                    str(mob), str(dfn), f"{exp:.2f}", f"{rw:.2f}", str(rule),
                    str(thr)])
    assert len(out) == 52
    return out


def lines():
    return [HEADER] + [",".join(r) for r in rows()]
