#!/usr/bin/env python3
"""Counts the court's messages in world dumps by kind.

Usage: tools/message-kinds.py DUMP.json...

Reads events.messages ({day, text} entries) of every dump and prints, for each
kind of proposal, request and report of the court, how often it came over all
the dumps; kinds that never came are listed last. Messages of other kinds are
counted together as "other".
"""
import json
import re
import sys

# (kind, pattern) in the order the court checks them; the first match counts.
KINDS = [
    ("proposal: offensive stance", r"攻勢が提案されました"),
    ("proposal: defensive stance", r"防勢が提案されました"),
    ("proposal: doctrine change", r"戦術変更が提案されました"),
    ("proposal: new regiment", r"連隊編成が提案されました"),
    ("proposal: regiment to the rear", r"連隊の移動が提案されました"),
    ("request: general's promotion", r"将軍が昇進を要求しました"),
    ("proposal: colonel's promotion", r"将軍への昇進が提案されました"),
    ("demand: prime minister's military rate", r"軍事費率低下を要求されました"),
    ("report: researcher's transfer", r"研究者が異動を願い出ました"),
    ("choice: officer transfer request", r"士官の異動を求められました"),
    ("choice: demotion demand", r"前線司令官の降格を要求されました"),
    ("choice: harsher warfare or restraint", r"前線司令官が提案しました"),
    ("choice: fairy dismissal demand", r".+の罷免を要求されました"),
    ("choice: fairy halt request", r"進軍停止を要求されました"),
    ("report: king's scandal", r"国王がセクハラを行いました"),
    ("report: king's embezzlement", r"国王が不正を行いました"),
    ("report: king's speech", r"国王の演説が行われました"),
    ("report: king dismisses the prime minister", r"宰相が解任されました"),
    ("report: king blames the prime minister", r"国王が宰相を非難しました"),
    ("report: prime minister's corruption", r"宰相が罷免されました"),
    ("report: prime minister praised", r"宰相が賞賛されました"),
    ("report: governor dismissed (forced or petition)", r"総督が解任されました"),
    ("report: politician's corruption", r".+が罷免されました"),
    ("report: politician praised", r".+が賞賛されました"),
    ("choice: cooperation proposal", r"政治的協力を提案されました"),
    ("report: political struggle", r"政治闘争が報告されました"),
    ("report: scholars' debate", r"学者の論戦が報告されました"),
    ("report: ideology spread", r"学者が思想を広めています"),
    ("report: merchant's business", r"商人が活躍しています"),
    ("report: profiteering", r"妖精族の感情が悪化しました"),
    ("report: merchant's help", r"外交関係が改善されました"),
    ("choice: attack on fairies", r"旅人が妖精族を攻撃しました"),
    ("report: fairy rescue", r"旅人が妖精を助けました"),
    ("report: challenge won", r"旅人が魔族に挑みました"),
    ("report: challenge lost", r"旅人が魔族に負けました"),
    ("report: killed in the challenge", r"旅人が魔族に殺されました"),
]
COMPILED = [(kind, re.compile("^" + pattern + "$")) for kind, pattern in KINDS]


def main(paths):
    counts = {kind: 0 for kind, _ in KINDS}
    other = 0
    for path in paths:
        with open(path, encoding="utf-8") as f:
            messages = json.load(f)["events"]["messages"]
        for entry in messages:
            for kind, pattern in COMPILED:
                if pattern.match(entry["text"]):
                    counts[kind] += 1
                    break
            else:
                other += 1
    width = max(len(kind) for kind, _ in KINDS)
    for kind, _ in KINDS:
        if counts[kind]:
            print(f"{kind:<{width}}  {counts[kind]}")
    print(f"{'other messages':<{width}}  {other}")
    never = [kind for kind, _ in KINDS if not counts[kind]]
    if never:
        print("never came:")
        for kind in never:
            print("  " + kind)


if __name__ == "__main__":
    if len(sys.argv) < 2:
        print(__doc__.strip(), file=sys.stderr)
        sys.exit(2)
    main(sys.argv[1:])
