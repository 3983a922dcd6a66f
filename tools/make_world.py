#!/usr/bin/env python3
"""Writes the game's built-in world: one club file per club under resources/BasicTeams/, each club's
logo under "resources/Art/Team logos/" and shirt under "resources/Art/Shirts/", and the white
standard shirt that a club without a shirt of its own wears tinted with its colour.

The files are committed, but only this script ever produces them. Every draw comes from our own
seeded generator (Python's random module may change between versions), each club from a stream of
its own, so two runs write byte-identical files. Club, coach and player ids are derived from the
nation and the club's place in it, never from a draw: saved games and users' names files refer to
them, so they must survive a rerun and a change to any name list.
Needs only the Python 3 standard library.

Usage: python3 tools/make_world.py [RESOURCES_DIR]   (default: resources/ next to this tools/ folder)
"""

import math
import os
import struct
import sys
import unicodedata
import zlib

sys.dont_write_bytecode = True  # keep tools/ free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from world_names import FAMOUS_NAMES, FOREIGN_WEIGHTS, NATIONS  # noqa: E402

SEED = 0x5A0BA10
TEAM_FILE_VERSION = "2019.1"
TEAM_NAME_MAX = 30
TEAM_MININAME_MAX = 15
PERSON_NAME_MAX = 30
# Position numbers of the club file: goalkeeper, defender, midfield, forward.
GK, DF, MF, FW = 0, 1, 2, 3

# The id block of a nation is its place in the translation table's list of nations (1..12), so a
# club's id is 1000 * block + its number in the nation, its coach's id 100 * the club's id, and its
# players' ids the coach's id plus 1, 2, ... (at most 30 players, so the three kinds never meet).
NATION_BLOCKS = ["POR", "ESP", "BRA", "ENG", "FRA", "ITA", "GER", "NED", "ARG", "MEX", "BEL", "SCO"]

# nation: (clubs, level of the strongest, level of the weakest, share of imported players in a
# strong club). The six large leagues fill four main divisions of 20.
PLAN = {
    "ENG": (88, 96, 9, 0.30),
    "ESP": (86, 97, 10, 0.26),
    "ITA": (84, 95, 10, 0.28),
    "GER": (82, 94, 9, 0.26),
    "FRA": (84, 90, 8, 0.22),
    "POR": (80, 88, 7, 0.30),
    "BRA": (40, 89, 20, 0.08),
    "ARG": (32, 86, 22, 0.08),
    "MEX": (28, 80, 25, 0.18),
    "NED": (24, 84, 24, 0.20),
    "BEL": (18, 79, 26, 0.28),
    "SCO": (16, 76, 22, 0.22),
}

# Classic club colours.
PALETTE = {
    "red": (200, 16, 46), "crimson": (165, 0, 33), "claret": (122, 38, 58), "maroon": (105, 20, 35),
    "blue": (0, 70, 160), "royal": (25, 55, 190), "navy": (16, 30, 78), "sky": (110, 172, 226),
    "white": (250, 250, 250), "black": (22, 22, 22), "green": (0, 122, 61), "emerald": (0, 152, 95),
    "darkgreen": (0, 78, 42), "yellow": (252, 212, 0), "gold": (212, 170, 44), "orange": (240, 122, 22),
    "purple": (92, 42, 132), "grey": (128, 132, 138), "amber": (255, 176, 0), "teal": (0, 128, 128),
}
PRIMARY_WEIGHTS = {
    "red": 14, "blue": 12, "white": 8, "black": 3, "green": 7, "yellow": 4, "claret": 4, "sky": 4,
    "navy": 5, "royal": 5, "orange": 2, "purple": 2, "crimson": 4, "maroon": 2, "emerald": 2,
    "darkgreen": 2, "gold": 2, "grey": 1, "amber": 2, "teal": 1,
}


# ---------------------------------------------------------------------------------------------
# Random draws
# ---------------------------------------------------------------------------------------------

MASK64 = (1 << 64) - 1


def fnv1a64(text):
    h = 0xCBF29CE484222325
    for b in text.encode("utf-8"):
        h = ((h ^ b) * 0x100000001B3) & MASK64
    return h


class Rng:
    """splitmix64: small, fast enough, and fully ours, so the output never depends on Python."""

    def __init__(self, *key):
        self.state = fnv1a64("/".join(str(k) for k in (SEED,) + key))

    def next64(self):
        self.state = (self.state + 0x9E3779B97F4A7C15) & MASK64
        z = self.state
        z = ((z ^ (z >> 30)) * 0xBF58476D1CE4E5B9) & MASK64
        z = ((z ^ (z >> 27)) * 0x94D049BB133111EB) & MASK64
        return z ^ (z >> 31)

    def below(self, n):
        return self.next64() % n

    def uniform(self):
        return (self.next64() >> 11) / float(1 << 53)

    def chance(self, p):
        return self.uniform() < p

    def choice(self, items):
        return items[self.below(len(items))]

    def weighted(self, weights):
        keys = sorted(weights)
        total = sum(weights[k] for k in keys)
        pick = self.below(total)
        for k in keys:
            pick -= weights[k]
            if pick < 0:
                return k
        return keys[-1]

    def shuffle(self, items):
        for i in range(len(items) - 1, 0, -1):
            j = self.below(i + 1)
            items[i], items[j] = items[j], items[i]


# ---------------------------------------------------------------------------------------------
# Names
# ---------------------------------------------------------------------------------------------

def utf16_len(text):
    return len(text.encode("utf-16-le")) // 2


VOWELS = set("aeiouáéíóúâêôãõàèìòùäëïöüy")

# Generated towns that turned out to be real places with well-known clubs.
REAL_TOWNS = {
    "Ashton", "Ashfield", "Atherton", "Beverley", "Brackley", "Bramley", "Crowborough", "Elmbridge",
    "Fenton", "Halewood", "Hartford", "Hartley", "Langford", "Langley", "Larkfield", "Marlborough",
    "Morley", "Morton", "Netherfield", "Netherton", "Oakfield", "Oakley", "Oakwood", "Pemberton",
    "Radford", "Shelley", "Tadley", "Thornbury", "Thornton", "Tidworth", "Uxbridge", "Walton",
    "Welton", "Whitley", "Yarmouth", "Sandhurst", "Oakham", "Walsham", "Radley", "Dunham",
    "Wolfsburg", "Oberhausen", "Neustadt", "Rosenheim", "Steinbach", "Altenburg", "Grünwald",
    "Neuhausen", "Steinfurt", "Bergheim", "Kirchheim", "Lindenberg", "Schönberg", "Hohenstein",
    "Rotenburg", "Neuhof", "Neuburg", "Bergfeld", "Marienfeld", "Waldkirchen", "Neukirchen",
    "Villarreal", "Castelfranco", "Montevecchio", "Castello", "Inverness", "Aberdeen", "Kilmarnock",
    "Montello", "Castelo", "Mirandela", "Torres", "Monterrey", "Beaumont", "Montbourg", "Beauville",
    "Valdemora", "Mataró", "Ripoll", "Veendam", "Zandvoort", "Bergkerk", "Heerhoven", "Lourosa",
    "Almelo", "Montignac", "Chaville", "Belleville", "Bellac", "Marignac", "Kreuztal", "Altenberg",
    "Kirchberg", "Waldheim", "Mühlheim", "Marienburg", "Hohenberg", "Neuheim", "Neufeld", "Ouddorp",
    "Oosterwolde", "Monterosso", "Fiorano", "Marano", "Castelvecchio", "Sassello", "Roccabianca",
    "Montefiore", "Cabezuela", "Peñablanca", "Itarema", "Pacatuba", "Itaguaçu", "Araguaçu", "Tlapan",
    "Rochefort", "Montfort", "Beaumont", "Hamme", "Zele", "Lede", "Lokeren", "Westerlo", "Oosterzele",
    "Hoogstraten", "Wevelgem", "Zandhoven", "Heidekerke", "Valverde", "Casalecchio", "Poggibonsi",
    "Vilarinho", "Fontela", "Pombal", "Teixoso", "Penhalva", "Cerveira", "Figueira", "Quinta",
    "Salgueiros", "Teixeira", "Tadcaster", "Sarzedo", "Barroca", "Canelas", "Lamelas", "Mourão", "Tondela",
}


def clean_town(text):
    """Joins a root and an ending the way the nation would spell the place."""
    out = []
    for ch in text:
        if len(out) >= 2 and out[-1] == ch and out[-2] == ch:
            continue
        out.append(ch)
    text = "".join(out)
    # A single "r" after a consonant: "Fuen" + "rrubia" is "Fuenrubia".
    fixed = []
    for i, ch in enumerate(text):
        if ch == "r" and i + 1 < len(text) and text[i + 1] == "r" and i > 0 \
                and text[i - 1].isalpha() and text[i - 1].lower() not in VOWELS:
            continue
        fixed.append(ch)
    return "".join(fixed)


def join_parts(root, ending):
    """Joins a root and an ending, or None where the two do not make a word of the language."""
    if ending.startswith(" ") or ending.startswith("-") or root.endswith("-") or root.endswith(" "):
        return root + ending
    if root.lower() in ending.lower() or ending.lower() in root.lower():
        return None
    if root[-1].lower() in VOWELS and ending[0].lower() in VOWELS:
        root = root[:-1]
        if len(root) < 3 or root[-1].lower() in VOWELS:
            return None
    return clean_town(root + ending)


def town_groups(data):
    return data.get("groups") or [{"roots": data["roots"], "endings": data["endings"]}]


def make_towns(nac, count):
    data = NATIONS[nac]
    groups = town_groups(data)
    rng = Rng("towns", nac)
    towns, seen = [], set()
    # No root in more than a few towns, so a league does not read like one family of villages.
    root_cap = 2 + count // sum(len(g["roots"]) for g in groups)
    root_uses = {}
    attempts = 0
    while len(towns) < count:
        attempts += 1
        if attempts > 50000:
            raise SystemExit(f"{nac}: not enough distinct towns")
        group = rng.choice(groups)
        root = rng.choice(group["roots"])
        base = join_parts(root, rng.choice(group["endings"]))
        if base is None or base in REAL_TOWNS or root_uses.get(root, 0) >= root_cap:
            continue
        town = base
        if data["prefixes"] and rng.chance(0.10):
            prefix = rng.choice(data["prefixes"])
            word = prefix.strip(" -").lower()
            # "Le"/"La" before a vowel would be elided, and a prefix must not repeat the root.
            if word in base.lower() or (prefix in ("Le ", "La ") and base[0].lower() in VOWELS):
                continue
            town = prefix + town
        elif data["suffixes"] and rng.chance(0.08):
            town = town + rng.choice(data["suffixes"])
        if town in seen or base in seen or utf16_len(town) > 22:
            continue
        seen.add(town)
        seen.add(base)
        root_uses[root] = root_uses.get(root, 0) + 1
        towns.append((town, base))
    return towns


# Words a short name must not end on ("Ponte de", "Kreuzfeld am"), and a title it drops ("General").
LINKING_WORDS = {"de", "do", "da", "dos", "das", "del", "la", "le", "les", "am", "an", "der", "aan", "of",
                 "di", "al", "in", "im", "los", "las", "y", "e", "sur", "General"}


def short_of(text, limit):
    """Cuts at a word boundary where one fits, so a short name never ends in half a word."""
    if utf16_len(text) <= limit:
        return text
    words = text.split(" ")
    while len(words) > 1:
        words.pop()
        while len(words) > 1 and words[-1] in LINKING_WORDS:
            words.pop()
        candidate = " ".join(words).rstrip("-")
        if utf16_len(candidate) <= limit and len(candidate) >= 3 and candidate not in LINKING_WORDS:
            return candidate
    return text[:limit].rstrip(" -")


def initials(text):
    words = text.split(" ")
    for i in range(len(words) - 1):
        if utf16_len(" ".join(words)) <= TEAM_MININAME_MAX:
            break
        if words[i] not in LINKING_WORDS:
            words[i] = words[i][0] + "."
    return " ".join(w for w in words if w not in LINKING_WORDS or w == words[-1])


def club_names(nac, town, base, rng):
    styles = NATIONS[nac]["styles"]
    for _ in range(50):
        name = rng.choice(styles).format(t=town)
        if utf16_len(name) > TEAM_NAME_MAX:
            continue
        # The town alone where it fits, else the town without its "Póvoa de"/"am See", else with its
        # leading words cut to initials ("G. Frascarelli"), else a cut at a word.
        for mini in (town, base, initials(town), initials(base)):
            if utf16_len(mini) <= TEAM_MININAME_MAX:
                break
        else:
            mini = short_of(base, TEAM_MININAME_MAX)
        return name, mini
    raise SystemExit(f"{nac}: no club style fits {town}")


def person_name(nac, rng, taken, world_taken):
    """A name not yet used in the club, and where the lists allow it, not yet used in the world."""
    data = NATIONS[nac]
    for attempt in range(400):
        name = rng.choice(data["first"]) + " " + rng.choice(data["surnames"])
        if name in taken or name in FAMOUS_NAMES or utf16_len(name) > PERSON_NAME_MAX:
            continue
        if name in world_taken and attempt < 200:
            continue
        taken.add(name)
        world_taken.add(name)
        return name
    raise SystemExit(f"{nac}: ran out of person names")


def slug(text):
    ascii_text = unicodedata.normalize("NFKD", text).encode("ascii", "ignore").decode("ascii")
    out = []
    for ch in ascii_text:
        if ch.isalnum():
            out.append(ch)
        elif out and out[-1] != "-":
            out.append("-")
    return "".join(out).strip("-")


# ---------------------------------------------------------------------------------------------
# Clubs
# ---------------------------------------------------------------------------------------------

def luminance(rgb):
    return 0.299 * rgb[0] + 0.587 * rgb[1] + 0.114 * rgb[2]


def pick_colours(rng):
    primary = rng.weighted(PRIMARY_WEIGHTS)
    p = PALETTE[primary]
    partners = [k for k in sorted(PALETTE) if k != primary and abs(luminance(PALETTE[k]) - luminance(p)) > 95]
    # White, black and yellow are what a club's text is usually written in; favour them.
    weights = {k: (6 if k in ("white", "black", "yellow", "navy") else 1) for k in partners}
    secondary = rng.weighted(weights)
    return p, PALETTE[secondary]


def levels_for(nac):
    count, top, bottom, _ = PLAN[nac]
    rng = Rng("levels", nac)
    levels = []
    for i in range(count):
        t = i / (count - 1)
        base = bottom + (top - bottom) * (1.0 - t) ** 1.35
        levels.append(max(1, min(99, int(round(base)) + int(rng.below(5)) - 2)))
    rng.shuffle(levels)
    return levels


def squad_shape(level, rng):
    size = 22 + rng.below(6) + (rng.below(4) if level >= 60 else 0)
    size = min(size, 30)
    keepers = 4 if size >= 28 and rng.chance(0.5) else 3
    field = size - keepers
    forwards = max(4, round(field * (0.22 + rng.uniform() * 0.06)))
    defenders = max(7, round((field - forwards) * (0.48 + rng.uniform() * 0.06)))
    midfielders = field - forwards - defenders
    if midfielders < 7:
        defenders -= 7 - midfielders
        midfielders = 7
    return [GK] * keepers + [DF] * defenders + [MF] * midfielders + [FW] * forwards


def foreign_share(nac, level):
    share = PLAN[nac][3]
    # Strong clubs buy abroad; small ones field local players.
    return share * (0.35 + 0.65 * min(level, 90) / 90.0)


def make_club(nac, index, town, base, level, world_taken):
    block = NATION_BLOCKS.index(nac) + 1
    team_id = 1000 * block + index + 1
    rng = Rng("club", nac, index)
    name, mini = club_names(nac, town, base, rng)
    back, text = pick_colours(rng)
    taken = set()
    coach_nac = nac if rng.chance(0.85) else rng.weighted(FOREIGN_WEIGHTS[nac])
    coach = (person_name(coach_nac, rng, taken, world_taken), team_id * 100)
    positions = squad_shape(level, rng)
    stars = 0 if level < 72 else 1 + (level - 72) // 9
    star_slots = set()
    outfield = [i for i, p in enumerate(positions) if p != GK]
    while len(star_slots) < stars:
        star_slots.add(rng.choice(outfield))
    players = []
    share = foreign_share(nac, level)
    for k, position in enumerate(positions):
        nationality = rng.weighted(FOREIGN_WEIGHTS[nac]) if rng.chance(share) else nac
        players.append({
            "name": person_name(nationality, rng, taken, world_taken),
            "id": team_id * 100 + k + 1,
            "position": position,
            "nac": nationality,
            "star": k in star_slots,
        })
    return {
        "nac": nac, "id": team_id, "name": name, "mini": mini, "level": level,
        "back": back, "text": text, "coach": coach, "players": players,
        "crest": rng.below(3), "crest_pattern": rng.below(6), "emblem": rng.below(3),
        "shirt_pattern": rng.below(5), "stripe_width": 4 + rng.below(3), "sleeves_contrast": rng.chance(0.35),
        "collar": rng.below(2),
    }


def make_world():
    clubs = []
    world_taken = set()
    for nac in NATION_BLOCKS:
        count = PLAN[nac][0]
        towns = make_towns(nac, count)
        levels = levels_for(nac)
        for i in range(count):
            clubs.append(make_club(nac, i, towns[i][0], towns[i][1], levels[i], world_taken))
    return clubs


def color_text(rgb):
    return f"{rgb[0]},{rgb[1]},{rgb[2]}"


def club_file_text(club):
    lines = [
        f"Zorbalo built-in club {club['id']}",
        f"version:{TEAM_FILE_VERSION}",
        f"nac:{club['nac']}",
        f"level:{club['level']}",
        f"team_id:{club['id']}",
        f"name:{club['name']}",
        f"mini-name:{club['mini']}",
        f"back_color:{color_text(club['back'])}",
        f"text_color:{color_text(club['text'])}",
        f"coach:{club['coach'][0]};{club['coach'][1]}",
    ]
    for p in club["players"]:
        star = "*" if p["star"] else ""
        lines.append(f"player:{p['name']}{star};{p['id']};{p['position']};{p['nac']}")
    return "\n".join(lines) + "\n"


def check_world(clubs):
    """The traps of the club-file format, checked on everything written."""
    ids = {"club": set(), "coach": set(), "player": set()}
    per_nation = {}

    def unique(kind, value):
        if value <= 0 or value in ids[kind]:
            raise SystemExit(f"{kind} id {value} is not unique and positive")
        ids[kind].add(value)

    def clean_value(what, text):
        if ":" in text or ";" in text or "*" in text or "\n" in text or text != text.strip() or not text:
            raise SystemExit(f"bad {what}: {text!r}")

    for c in clubs:
        per_nation[c["nac"]] = per_nation.get(c["nac"], 0) + 1
        unique("club", c["id"])
        unique("coach", c["coach"][1])
        clean_value("club name", c["name"])
        clean_value("short name", c["mini"])
        clean_value("coach name", c["coach"][0])
        assert utf16_len(c["name"]) <= TEAM_NAME_MAX and utf16_len(c["mini"]) <= TEAM_MININAME_MAX, c
        assert utf16_len(c["coach"][0]) <= PERSON_NAME_MAX
        assert 1 <= c["level"] <= 99
        assert 22 <= len(c["players"]) <= 30
        assert {p["position"] for p in c["players"]} == {GK, DF, MF, FW}
        for p in c["players"]:
            unique("player", p["id"])
            clean_value("player name", p["name"])
            assert utf16_len(p["name"]) <= PERSON_NAME_MAX
            assert p["nac"] in NATION_BLOCKS
        text = club_file_text(c)
        body = text.split("\n")[1:]
        keys = [line.split(":", 1)[0] for line in body if line]
        assert keys.count("level") == 1 and keys.count("version") == 1
        assert keys.index("version") < keys.index("level") < keys.index("coach")
        for line in body:
            if line:
                key, value = line.split(":", 1)
                assert key == key.lower() and key == key.strip() and ":" not in value, line
    for nac, n in per_nation.items():
        assert n >= 8, nac
    assert sum(1 for n in per_nation.values() if n >= 80) >= 6
    all_ids = ids["club"] | ids["coach"] | ids["player"]
    assert len(all_ids) == len(ids["club"]) + len(ids["coach"]) + len(ids["player"])
    assert max(all_ids) < 2 ** 31


# ---------------------------------------------------------------------------------------------
# Pictures
# ---------------------------------------------------------------------------------------------

SIZE = 64
SUB = 4  # samples per pixel side for the smooth edges of shapes


def png_bytes(rgba):
    """A 64x64 RGBA PNG; each row takes the filter that leaves the smallest sum, as encoders do."""
    stride = SIZE * 4
    raw = bytearray()
    prev = bytes(stride)
    for y in range(SIZE):
        row = bytes(rgba[y * stride:(y + 1) * stride])
        candidates = [(0, row)]
        sub = bytes((row[i] - (row[i - 4] if i >= 4 else 0)) & 0xFF for i in range(stride))
        up = bytes((row[i] - prev[i]) & 0xFF for i in range(stride))
        candidates.append((1, sub))
        candidates.append((2, up))
        best = min(candidates, key=lambda c: (sum(b if b < 128 else 256 - b for b in c[1]), c[0]))
        raw.append(best[0])
        raw += best[1]
        prev = row

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 9))
            + chunk(b"IEND", b""))


_coverage_cache = {}


def coverage(key, inside):
    """How much of each pixel a shape covers (0..1), sampled SUB x SUB times; shapes are shared by
    many clubs, so each is computed once."""
    if key in _coverage_cache:
        return _coverage_cache[key]
    cov = [0.0] * (SIZE * SIZE)
    step = 1.0 / SUB
    offsets = [(i + 0.5) * step for i in range(SUB)]
    for y in range(SIZE):
        for x in range(SIZE):
            hits = 0
            for oy in offsets:
                for ox in offsets:
                    if inside(x + ox, y + oy):
                        hits += 1
            cov[y * SIZE + x] = hits / (SUB * SUB)
    _coverage_cache[key] = cov
    return cov


def crest_shape(kind, inset):
    """The outline of a crest: 0 shield, 1 circle, 2 diamond; `inset` pulls the edge inwards."""
    cx = SIZE / 2
    if kind == 0:
        top, left, right, shoulder, tip = 4 + inset, 8 + inset, SIZE - 8 - inset, 30, SIZE - 3 - inset * 1.25

        def inside(x, y):
            if y < top or x < left or x > right:
                return False
            if y <= shoulder:
                return True
            # Below the shoulder the sides curve in to the point at the bottom.
            t = (y - shoulder) / (tip - shoulder)
            if t > 1:
                return False
            half = (right - left) / 2 * (1 - t * t) ** 0.5
            return abs(x - cx) <= half
        return inside
    if kind == 1:
        r = SIZE / 2 - 3 - inset
        return lambda x, y: (x - cx) ** 2 + (y - cx) ** 2 <= r * r
    r = SIZE / 2 - 2 - inset * 1.414
    return lambda x, y: abs(x - cx) + abs(y - cx) <= r


def crest_pattern(kind):
    """Where the second colour goes inside a crest."""
    cx = SIZE / 2
    if kind == 0:
        return lambda x, y: int(x // 8) % 2 == 1                     # vertical stripes
    if kind == 1:
        return lambda x, y: 24 <= y < 36                             # a band across
    if kind == 2:
        return lambda x, y: abs((x - cx) - (y - cx)) < 7             # a diagonal
    if kind == 3:
        return lambda x, y: (x < cx) != (y < cx)                     # quarters
    if kind == 4:
        return lambda x, y: 0 <= y - (18 + abs(x - cx) * 0.7) < 9    # a chevron
    return lambda x, y: x >= cx                                      # halves


def emblem(kind):
    cx, cy = SIZE / 2, SIZE / 2 - 1
    if kind == 0:
        return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= 8.5 ** 2           # a ball
    if kind == 1:
        # A five-pointed star, as the union of its points around a small core.
        points = []
        for i in range(5):
            a = -math.pi / 2 + i * 2 * math.pi / 5
            points.append((cx + 10 * math.cos(a), cy + 10 * math.sin(a)))
        inner = []
        for i in range(5):
            a = -math.pi / 2 + (i + 0.5) * 2 * math.pi / 5
            inner.append((cx + 4 * math.cos(a), cy + 4 * math.sin(a)))
        poly = []
        for i in range(5):
            poly.append(points[i])
            poly.append(inner[i])
        return lambda x, y: point_in_polygon(x, y, poly)
    return lambda x, y: max(abs(x - cx), abs(y - cy)) <= 7 and abs(x - cx) + abs(y - cy) <= 10  # a tower


def point_in_polygon(x, y, poly):
    inside = False
    j = len(poly) - 1
    for i in range(len(poly)):
        xi, yi = poly[i]
        xj, yj = poly[j]
        if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
            inside = not inside
        j = i
    return inside


def darker(rgb, f=0.55):
    return tuple(int(c * f) for c in rgb)


def lighter(rgb, f=0.5):
    return tuple(int(c + (255 - c) * f) for c in rgb)


def composite(layers, shade=None):
    """Paints (coverage, colour) layers over a transparent picture; `shade` darkens each pixel."""
    out = bytearray(SIZE * SIZE * 4)
    for i in range(SIZE * SIZE):
        r = g = b = a = 0.0
        for cov, rgb in layers:
            c = cov[i]
            if c <= 0:
                continue
            # "Over", with premultiplied colour.
            r = rgb[0] * c + r * (1 - c)
            g = rgb[1] * c + g * (1 - c)
            b = rgb[2] * c + b * (1 - c)
            a = c + a * (1 - c)
        if a > 0:
            s = shade[i] if shade else 1.0
            out[i * 4] = min(255, int(r / a * s + 0.5))
            out[i * 4 + 1] = min(255, int(g / a * s + 0.5))
            out[i * 4 + 2] = min(255, int(b / a * s + 0.5))
            out[i * 4 + 3] = min(255, int(a * 255 + 0.5))
    return out


def masked(key, shape_key, shape_inside, pattern_inside):
    return coverage((key, shape_key), lambda x, y: shape_inside(x, y) and pattern_inside(x, y))


def logo_png(club):
    kind = club["crest"]
    primary, secondary = club["back"], club["text"]
    # The rim takes whichever of the two colours is darker, so the crest stands out on light screens.
    rim = darker(primary if luminance(primary) < luminance(secondary) else secondary, 0.6)
    outer = coverage(("crest", kind, 0), crest_shape(kind, 0))
    inner_inside = crest_shape(kind, 3)
    inner = coverage(("crest", kind, 3), inner_inside)
    pattern = masked(("pattern", club["crest_pattern"]), ("crest", kind, 3), inner_inside,
                     crest_pattern(club["crest_pattern"]))
    emblem_inside = emblem(club["emblem"])
    emblem_rim = coverage(("emblem-rim", club["emblem"]),
                          lambda x, y: any(emblem_inside(x + dx, y + dy)
                                           for dx, dy in ((-1.2, 0), (1.2, 0), (0, -1.2), (0, 1.2))))
    emblem_cov = coverage(("emblem", club["emblem"]), emblem_inside)
    emblem_colour = secondary if club["crest_pattern"] in (1, 2, 4) else lighter(secondary, 0.2)
    layers = [(outer, rim), (inner, primary), (pattern, secondary), (emblem_rim, rim), (emblem_cov, emblem_colour)]
    return png_bytes(composite(layers))


def shirt_parts():
    """The shirt's outline: body, sleeves and the neck opening (round or V)."""
    def body(x, y):
        if y < 9 or y > 59:
            return False
        # The body widens a little from the armpits to the hem.
        half = 13 + (y - 9) * 0.05 if y > 24 else 13
        return abs(x - 32) <= half

    def sleeve(x, y):
        # A quadrilateral from the shoulder down to the cuff on each side.
        for side in (-1, 1):
            poly = [(32 + side * 11, 8), (32 + side * 19, 10), (32 + side * 30, 24), (32 + side * 23, 30),
                    (32 + side * 13, 22)]
            if point_in_polygon(x, y, poly):
                return True
        return False

    def neck_round(x, y):
        return (x - 32) ** 2 + (y - 7) ** 2 <= 6.5 ** 2

    def neck_v(x, y):
        return y >= 6 and abs(x - 32) <= max(0.0, (17 - y) * 0.75) and y <= 17

    return body, sleeve, neck_round, neck_v


def shirt_pattern(kind, width):
    if kind == 1:
        return lambda x, y: int((x - 32 + 64) // width) % 2 == 1              # stripes
    if kind == 2:
        return lambda x, y: int((y - 9) // (width + 1)) % 2 == 1              # hoops
    if kind == 3:
        return lambda x, y: x >= 32                                           # halves
    if kind == 4:
        return lambda x, y: abs((x - 32) + (y - 34)) < 5.5                    # sash
    return lambda x, y: False                                                 # plain


def shirt_png(primary, secondary, pattern_kind, width, sleeves_contrast, collar):
    body, sleeve, neck_round, neck_v = shirt_parts()
    neck = neck_v if collar else neck_round

    def shirt_inside(x, y):
        return (body(x, y) or sleeve(x, y)) and not neck(x, y)

    def edge(x, y):
        # The outline: inside the shirt but within a pixel of its edge.
        return shirt_inside(x, y) and not all(shirt_inside(x + dx, y + dy)
                                              for dx, dy in ((-1, 0), (1, 0), (0, -1), (0, 1)))

    def collar_ring(x, y):
        if not shirt_inside(x, y):
            return False
        return any(neck(x + dx, y + dy) for dx, dy in ((0, -2), (-2, 0), (2, 0), (-1.5, -1.5), (1.5, -1.5)))

    def cuff(x, y):
        if not sleeve(x, y) or body(x, y):
            return False
        for side in (-1, 1):
            # The band along the end of each sleeve.
            ax, ay, bx, by = 32 + side * 30, 24, 32 + side * 23, 30
            nx, ny = by - ay, -(bx - ax)
            length = (nx * nx + ny * ny) ** 0.5
            if abs((x - ax) * nx + (y - ay) * ny) / length < 2.5 and abs(x - 32) > 22:
                return True
        return False

    body_cov = coverage(("shirt-body", collar), lambda x, y: body(x, y) and not neck(x, y))
    sleeve_cov = coverage(("shirt-sleeve", collar), lambda x, y: sleeve(x, y) and not body(x, y))
    pattern_cov = coverage(("shirt-pattern", pattern_kind, width, collar),
                           lambda x, y: body(x, y) and not neck(x, y) and shirt_pattern(pattern_kind, width)(x, y))
    collar_cov = coverage(("shirt-collar", collar), collar_ring)
    cuff_cov = coverage(("shirt-cuff",), cuff)
    edge_cov = coverage(("shirt-edge", collar), edge)
    sleeve_colour = secondary if sleeves_contrast else primary
    trim = secondary if pattern_kind == 0 or sleeves_contrast else primary
    outline = darker(primary if luminance(primary) < luminance(secondary) else secondary, 0.5)
    if luminance(primary) > 235 and luminance(secondary) > 235:
        outline = (150, 150, 150)
    layers = [(body_cov, primary), (sleeve_cov, sleeve_colour), (pattern_cov, secondary),
              (cuff_cov, secondary if not sleeves_contrast else primary), (collar_cov, trim), (edge_cov, outline)]
    return png_bytes(composite(layers, shirt_shading()))


_shade = []


def shirt_shading():
    """Cloth folds: a little darker towards the sides and at the hem, the same on every shirt."""
    if not _shade:
        for y in range(SIZE):
            for x in range(SIZE):
                dx = (x + 0.5 - 32) / 32
                _shade.append(1.0 - 0.16 * dx * dx - (0.06 if y > 55 else 0.0))
    return _shade


def standard_shirt_png():
    # White with a light grey outline, so that a tint shows the club's colour with a darker rim.
    return shirt_png((255, 255, 255), (205, 205, 205), 0, 5, False, 0)


# ---------------------------------------------------------------------------------------------
# Output
# ---------------------------------------------------------------------------------------------

def clear_folder(folder, extension):
    os.makedirs(folder, exist_ok=True)
    for name in os.listdir(folder):
        if name.endswith(extension):
            os.remove(os.path.join(folder, name))


def write(path, data):
    with open(path, "wb") as f:
        f.write(data)


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..",
                                                              "resources")
    clubs = make_world()
    check_world(clubs)
    teams_dir = os.path.join(root, "BasicTeams")
    logos_dir = os.path.join(root, "Art", "Team logos")
    shirts_dir = os.path.join(root, "Art", "Shirts")
    # These folders hold only what this script writes: clear them so a renamed club leaves no stale file.
    clear_folder(teams_dir, ".txt")
    clear_folder(logos_dir, ".png")
    clear_folder(shirts_dir, ".png")
    for club in clubs:
        stem = f"{club['nac']}_{club['id']}_{slug(club['name'])}"
        write(os.path.join(teams_dir, stem + ".txt"), club_file_text(club).encode("utf-8"))
        write(os.path.join(logos_dir, f"Logo_{stem}.png"), logo_png(club))
        write(os.path.join(shirts_dir, f"Shirt_{stem}.png"),
              shirt_png(club["back"], club["text"], club["shirt_pattern"], club["stripe_width"],
                        club["sleeves_contrast"], club["collar"]))
    write(os.path.join(shirts_dir, "Shirt_ZZZ_0_Standard_White.png"), standard_shirt_png())
    counts = {}
    for c in clubs:
        counts[c["nac"]] = counts.get(c["nac"], 0) + 1
    print(f"{len(clubs)} clubs, {sum(len(c['players']) for c in clubs)} players: "
          + ", ".join(f"{k} {counts[k]}" for k in NATION_BLOCKS))


if __name__ == "__main__":
    main()
