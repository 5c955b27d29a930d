"""What the art tests share: the catalogue of packaged files, the sizes the layouts force, and the workshop."""

from __future__ import annotations

import csv
import os
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
ART = ROOT / "art"
sys.path.insert(0, str(ART))

from workshop import builder  # noqa: E402

PICTURE_KINDS = {"picture", "sheet", "frame", "particles"}


def package() -> pathlib.Path:
    return pathlib.Path(os.environ.get("BRELO_ASSETS_DIR", ROOT / "build" / "assets"))


def catalogue() -> list[dict]:
    with open(ART / "catalogue.tsv", newline="") as rows:
        return list(csv.DictReader(rows, delimiter="\t"))


def areas():
    """The area modules drawn so far."""
    return builder.load_areas(ART / "areas")


# Sizes in points that the scenes' layouts force (name -> width, height). Checked wherever the file is built.
FORCED = {
    "ui_ad.png": (320, 50), "ui_gift.png": (48, 48), "ui_gift_1.png": (48, 48), "ui_slt.png": (320, 64),
    "ui_choose.png": (180, 40), "ui_cancel.png": (44, 44),
    **{f"3904k/{i}.png": (12, 16) for i in range(1, 10)},
    "ts_tsb_1.png": (280, 340), "ts_tsb_5.png": (100, 76), "ts_tsb_2.png": (30, 30), "ts_tsb_3.png": (44, 44),
    "ts_tsb_4.png": (44, 44), **{f"ui_qiqiu_{i}.png": (70, 140) for i in range(1, 9)},
    "body_body.png": (124, 350), "body_yy.png": (132, 26),
    "body_zs_1.png": (32, 40), "body_zs_2.png": (32, 40), "body_ys_1.png": (34, 50), "body_ys_2.png": (34, 50),
    **{f"gys_xzt_sz_sz_{i}.png": (108, 100) for i in range(9)},
    **{f"gys_xzt_qk_qk_{i}.png": (108, 150) for i in range(9)},
    **{f"gys_xzt_cq_cq_{i}.png": (132, 240) for i in range(9)},
    **{f"gys_xzt_xz_xz_{i}.png": (104, 36) for i in range(9)},
    **{f"gys_xzt_bb_bb_{i}.png": (140, 210) for i in range(9)},
    "hyf_tool_wq.png": (96, 175), "hyf_tool_cm.png": (70, 56), "hyf_tool_mc.png": (50, 80),
    "hyf_tool_cd.png": (50, 70),
    # later areas
    **{f"ui_music_{i}.png": (48, 48) for i in range(1, 5)}, "ui_start.png": (72, 72), "ui_start1.png": (72, 72),
    **{f"ui_gk_{i}.png": (56, 56) for i in range(1, 15)}, **{f"ui_body_{i}.png": (56, 44) for i in range(1, 9)},
    # The dressing and sewing tables are wider than the design, so that they reach the left edge on a short window.
    "hyf_xzl_zz.png": (400, 70), **{f"tsb_hyf_{i}.png": (70, 70) for i in range(1, 5)},
    "ql_xzl_zz.png": (400, 80), "bj_bj3.png": (320, 192), "qc_ab.png": (260, 130), "qc_mb.png": (190, 110),
    "qc_rw.png": (320, 480), "ui_jdd.png": (320, 40), "ui_jdt_6.png": (240, 40), "ui_jdt_7.png": (240, 30),
    "ui_jdt_9.png": (240, 32), "ui_tsb.png": (260, 240), "psqc_kx_zz.png": (320, 140),
    **{f"psqc_kx_kx_{i}.png": (275, 200) for i in range(1, 6)}, "cps_zz.png": (406, 575), "cps_body.png": (74, 150),
    "cps_tp.png": (158, 80), **{f"cps_psz_{i}.png": (140, 72) for i in range(1, 9)}, "cps_pz_1.png": (170, 110),
    **{f"cps_ps_{i}.png": (94, 90) for i in range(1, 6)}, "cps_pz_2.png": (94, 34),
    **{f"cps_ps_{i}.png": (52, 24) for i in range(7, 10)}, "ss_tool_zz_2.png": (320, 480),
    "ss_tool_zz_1.png": (64, 480), "ss_tool_zz_3.png": (64, 480), "ql_tool_pd_1.png": (19, 34),
    "ql_tool_pd_2.png": (27, 46), "ql_tool_pd_3.png": (34, 42), "ql_tool_fb_1.png": (19, 34),
    "ql_tool_fb_2.png": (27, 46), "ql_tool_fb_3.png": (34, 42), "ql_tool_sk.png": (14, 14),
    "ui_xzk_1.png": (76, 76), "ui_xzk_2.png": (76, 76), "bj_bj4.png": (320, 480),
}  # fmt: skip

# The mini-games.
_UI, _FT, _CC, _GI, _JL = (f"MiniGames/{game}/" for game in ("UICommon", "FoodTransfer", "ChangeColor", "GetIcecream",
                                                             "JumpLadder"))  # fmt: skip
FORCED.update({
    _UI + "gamebar1.png": (320, 72), _UI + "guanbi1.png": (44, 44), _UI + "guanbi2.png": (44, 44),
    _UI + "gbar1.png": (146, 146), _UI + "gbar2.png": (146, 146), _UI + "bigmb1.png": (320, 50),
    _UI + "pause1.png": (56, 56), _UI + "pause2.png": (56, 56), _UI + "maohao.png": (16, 32),
    **{f"{_UI}{kind}_{d}.png": (16, 32) for kind in ("time", "score") for d in range(10)},
    **{f"{_UI}{kind}_{d}.png": (28, 40) for kind in ("redNumber", "greenNumber") for d in range(10)},
    _UI + "time.png": (112, 36), _UI + "sc.png": (112, 36), _UI + "clock.png": (34, 34),
    **{_UI + name: (160, 120) for name in ("daojishi_1.png", "daojishi_2.png", "daojishi_3.png", "GO.png")},
    _UI + "tsbar.png": (300, 380), **{f"{_UI}descripe{i}.png": (260, 56) for i in range(1, 9)},
    _UI + "pbar.png": (240, 260), **{_UI + name: (150, 56) for name in ("re1.png", "re2.png", "quit1.png", "quit2.png")},
    _UI + "resultBar.png": (260, 360), _UI + "gameOver.png": (200, 44), _UI + "done1.png": (120, 52),
    _UI + "done2.png": (120, 52), _UI + "mb.png": (260, 340),
    _FT + "csd_1.png": (80, 700), **{_FT + name: (72, 72) for name in ("pz.png", "pz1.png", "fg.png", "zs_1.png",
                                                                        "zs_2.png", "ys_1.png", "ys_2.png")},
    _FT + "chezi.png": (150, 170), _FT + "yz_1.png": (154, 150), **{f"{_FT}gb_{i}.png": (120, 100) for i in range(1, 5)},
    _FT + "zd.png": (60, 60), **{f"{_FT}baozha_{i}.png": (60, 60) for i in range(1, 4)},
    **{f"{_CC}daoju_{i}.png": (56, 56) for i in range(1, 13)}, _CC + "gezi_1.png": (56, 56), _CC + "gezi_2.png": (56, 56),
    _CC + "chupeng.png": (56, 56), **{f"{_CC}bikuang{i}.png": (316, 316) for i in range(1, 5)},
    **{f"{_CC}shengli{p}_{i}.png": (56, 56) for p in (1, 2) for i in range(1, 5)},
    _GI + "nvhai.png": (141, 300), **{f"{_GI}{n}{s}.png": (28, 8) for n in ("meizuo", "meiyou") for s in (1, 2)},
    **{f"{_GI}{n}{s}.png": (31, 28) for n in ("yanzuo", "yanyou") for s in (1, 2)},
    _GI + "zui1.png": (30, 14), _GI + "zui2.png": (30, 14), _GI + "zuoshou.png": (70, 110), _GI + "youshou.png": (70, 110),
    **{f"{_GI}bjl{i}.png": (48, 40) for i in range(1, 4)},
    **{_GI + name: (90, 70) for name in ("anniu1.png", "anniu1_1.png", "anniu2.png", "anniu2_1.png")},
    **{f"{_JL}yun{i}.png": (60, 36) for i in range(1, 6)}, **{f"{_JL}daoju{i}.png": (36, 36) for i in range(1, 11)},
    _JL + "zd.png": (36, 36), **{f"{_JL}ren{i}.png": (44, 60) for i in range(1, 5)},
    **{f"{_JL}anniu{i}.png": (110, 70) for i in range(1, 5)},
})  # fmt: skip

# The later mini-games.
_TM, _BF, _FI, _BO, _CM, _FD, _JU, _SO, _WB = (f"MiniGames/{game}/" for game in (
    "TurnOverMeat", "BirdFly", "Fishing", "BreakOut", "CardMemory", "FindDifferences", "Jump", "Sorting", "WhackBoo"))
FORCED.update({
    _UI + "gamebg.png": (320, 480),
    **{f"{_TM}guo_{i}.png": (80, 50) for i in range(1, 8)}, _TM + "fire_1.png": (60, 24), _TM + "fire_2.png": (60, 24),
    **{f"{_TM}meet{k}_{i}.png": (56, 44) for k in (1, 2, 3) for i in range(1, 14)},
    _TM + "up_1.png": (72, 72), _TM + "up_2.png": (72, 72), _TM + "cool.png": (190, 56), _TM + "Perfect.png": (190, 56),
    _BF + "qianjing.png": (512, 64), _BF + "wuyun.png": (90, 60), _BF + "xin.png": (36, 32),
    **{f"{_BF}n{i}.png": (56, 48) for i in range(1, 5)},
    _FI + "sea.png": (320, 330), _FI + "bg.png": (320, 370), _FI + "chuan.png": (130, 62), _FI + "xian.png": (2, 2),
    _FI + "gou.png": (18, 24), **{f"{_FI}y{i}.png": (40, 26) for i in range(1, 6)},
    **{f"{_FI}y{i}.png": (64, 42) for i in range(6, 17)},
    **{f"{_FI}y{k}_{i}.png": (64, 42) for k in (11, 12) for i in range(1, 5)},
    **{f"{_FI}beike{i}.png": (40, 34) for i in range(1, 4)},
    **{f"{_BO}zhuankuai{i}.png": (24, 12) for i in range(1, 6)}, _BO + "tiao.png": (320, 6), _BO + "qiu.png": (12, 12),
    _BO + "hengtiao.png": (64, 12),
    **{f"{_CM}p{i}.png": (58, 78) for i in range(1, 20)},
    **{f"{_FD}a{i}.png": (64, 50) for i in range(1, 25)}, _FD + "select1.png": (64, 50), _FD + "select2.png": (64, 50),
    _JU + "bj1.png": (512, 512), _JU + "bj3.png": (320, 480), **{f"{_JU}d{i}.png": (30, 30) for i in range(1, 17)},
    **{f"{_JU}dh{i}.png": (50, 60) for i in range(1, 6)},
    **{f"{_SO}d{i}.png": (60, 60) for i in range(1, 17)}, _SO + "kuang.png": (72, 72), _SO + "xiangzi.png": (110, 100),
    _WB + "dong1.png": (96, 112), _WB + "dong2.png": (96, 112),
    **{_WB + name: (56, 56) for name in ("coins1.png", "coins2.png", "coinsx2.png", "time.png", "bomb.png", "boom.png")},
    **{f"{_WB}h_{d}.png": (14, 20) for d in range(10)},
    **{f"{_WB}{name}.png": (14, 20) for name in [*map(str, range(10)), "jia", "jian", "s"]},
})  # fmt: skip
