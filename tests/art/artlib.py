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
    "hyf_xzl_zz.png": (320, 70), **{f"tsb_hyf_{i}.png": (70, 70) for i in range(1, 5)},
    "ql_xzl_zz.png": (320, 80), "bj_bj3.png": (320, 192), "qc_ab.png": (260, 130), "qc_mb.png": (190, 110),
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
