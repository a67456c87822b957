#!/usr/bin/env python3
# Generator of assets/master/master.sql and of the master keys' rows of
# assets/localization/Localization.csv (their committed text is what the build
# reads; CI does not run this):
#   python3 tools/master_gen.py assets/localization/Localization.csv > assets/master/master.sql
import sys

out = []
w = out.append


def q(s):
    if s is None:
        return "NULL"
    if isinstance(s, str):
        return "'" + s.replace("'", "''") + "'"
    return str(s)


def rows(table, cols, data, per_line=1):
    w(f"INSERT INTO {table} ({', '.join(cols)}) VALUES")
    lines = ["  (" + ", ".join(q(v) for v in r) + ")" for r in data]
    w(",\n".join(lines) + ";")
    w("")


w("-- Master data of the game: fourteen read-only tables.")
w("-- Built into the master database file by tools/master_db_builder at build time.")
w("")
w("""CREATE TABLE mst_cat (
  id INTEGER PRIMARY KEY, name TEXT, image_id INTEGER, need_star INTEGER, like_recipe_id INTEGER,
  eating_exp INTEGER, purchase INTEGER, name_en TEXT, pattern_id INTEGER, need_stroke INTEGER,
  need_eat INTEGER, skill_id INTEGER, skill_score_id INTEGER, skill_value INTEGER, stage_no INTEGER,
  condition_patterns1 INTEGER, condition_patterns1_value INTEGER, condition_patterns2 INTEGER,
  condition_patterns2_value INTEGER, condition_patterns3 INTEGER, condition_patterns3_value INTEGER,
  description TEXT);
CREATE TABLE mst_level (id INTEGER PRIMARY KEY, star INTEGER, item_type INTEGER, item_num INTEGER);
CREATE TABLE mst_skill (
  id INTEGER PRIMARY KEY, type INTEGER, change INTEGER, block INTEGER, power INTEGER, time INTEGER,
  description TEXT, description_en TEXT);
CREATE TABLE mst_mix (
  id INTEGER PRIMARY KEY, probability1 INTEGER, probability2 INTEGER, probability3 INTEGER,
  probability4 INTEGER, probability5 INTEGER, born_id1 INTEGER, born_id2 INTEGER, born_id3 INTEGER,
  born_id4 INTEGER, born_id5 INTEGER);
CREATE TABLE mst_stage_coin (id INTEGER PRIMARY KEY, star1 INTEGER, star2 INTEGER, star3 INTEGER);
CREATE TABLE mst_training (
  id INTEGER PRIMARY KEY, exp INTEGER, stamina INTEGER, item_type INTEGER, item_num INTEGER);
CREATE TABLE mst_collection (
  id INTEGER PRIMARY KEY, condition INTEGER, condition_value INTEGER, description TEXT);
CREATE TABLE mst_race_rival (
  id INTEGER PRIMARY KEY, difficult INTEGER, cpu_level INTEGER, head_item INTEGER,
  clothes_item INTEGER, face_item INTEGER, speed INTEGER, gluttonous INTEGER, stamina INTEGER,
  guts INTEGER);
CREATE TABLE mst_accessory (
  type INTEGER, id INTEGER, level INTEGER, speed INTEGER, gluttonous INTEGER, stamina INTEGER,
  guts INTEGER);
CREATE TABLE mst_recipe (
  id INTEGER PRIMARY KEY, category INTEGER, name TEXT, item_id INTEGER, money INTEGER, time INTEGER,
  need_level TEXT, reward_exp TEXT, eat_time INTEGER, cool_time INTEGER, cource_order INTEGER,
  reward_coin INTEGER, reward_user_exp INTEGER);
CREATE TABLE mst_stage_item (id INTEGER PRIMARY KEY, stage INTEGER, recipe INTEGER, recipe_id INTEGER);
CREATE TABLE mst_building (
  id INTEGER PRIMARY KEY, category INTEGER, name TEXT, money INTEGER, recipe_category INTEGER,
  money_type INTEGER, size1 INTEGER, size2 INTEGER, release_lv INTEGER, anim_type INTEGER,
  new_flag INTEGER, entry INTEGER, bottom INTEGER, reverce INTEGER, sound_id INTEGER,
  acquired INTEGER);
CREATE TABLE mst_user_level (
  id INTEGER PRIMARY KEY, exp INTEGER, extended_lv INTEGER, cook_exp INTEGER, menu_num INTEGER,
  order_num_rate TEXT, kitchen_num INTEGER, table_num INTEGER);
CREATE TABLE mst_item (id INTEGER PRIMARY KEY, category INTEGER, name TEXT);
""")

NORMAL_STAGES = 400

# ---- skills: 1-7 stage skills, 8-10 score skills
skills = [
    (1, 1, 0, 1, 3, 10, "ランダムに3つのブロックを消す", "Clears 3 random blocks"),
    (2, 1, 0, 3, 1, 15, "縦一列を消す", "Clears one column"),
    (3, 1, 0, 4, 1, 15, "横一列を消す", "Clears one row"),
    (4, 2, 0, 5, 1, 20, "選んだ場所を爆発させる", "Blasts the chosen spot"),
    (5, 2, 0, 2, 1, 20, "選んだ場所を十字に消す", "Clears a cross at the chosen spot"),
    (6, 2, 1, 1, 1, 25, "選んだブロックの色を変える", "Changes the colour of the chosen block"),
    (7, 1, 0, 1, 6, 30, "ランダムに6つのブロックを消す", "Clears 6 random blocks"),
    (8, 3, 0, 1, 5, 30, "スコアが5%アップ", "Score +5%"),
    (9, 3, 0, 1, 10, 45, "スコアが10%アップ", "Score +10%"),
    (10, 3, 0, 1, 15, 60, "スコアが15%アップ", "Score +15%"),
]

# ---- pet kinds
names = [
    ("ゴールデン", "Golden"), ("ジャンガリアン", "Djungarian"), ("ロボロフスキー", "Roborovski"),
    ("キンクマ", "Golden Bear"), ("パールホワイト", "Pearl White"), ("プディング", "Pudding"),
    ("ブルーサファイア", "Blue Sapphire"), ("スノーホワイト", "Snow White"), ("チャイニーズ", "Chinese"),
    ("クリーム", "Cream"), ("シナモン", "Cinnamon"), ("ブラック", "Black"), ("パンダ", "Panda"),
    ("ダルメシアン", "Dalmatian"), ("アプリコット", "Apricot"), ("セーブル", "Sable"),
    ("ライラック", "Lilac"), ("シルバー", "Silver"), ("ハーレクイン", "Harlequin"),
    ("ロングヘア", "Long Hair"), ("サテン", "Satin"), ("レックス", "Rex"), ("トーティ", "Tortie"),
    ("バンデッド", "Banded"), ("ドミナントスポット", "Dominant Spot"), ("ローン", "Roan"),
    ("チョコ", "Choco"), ("モカ", "Mocha"), ("ミルク", "Milk"), ("ココア", "Cocoa"),
    ("キャラメル", "Caramel"), ("ハニー", "Honey"), ("マロン", "Marron"), ("ゴマ", "Sesame"),
    ("きなこ", "Kinako"), ("あずき", "Azuki"), ("もち", "Mochi"), ("だいふく", "Daifuku"),
    ("おはぎ", "Ohagi"), ("さくら", "Sakura"), ("もみじ", "Momiji"), ("ゆず", "Yuzu"),
    ("みかん", "Mikan"), ("りんご", "Ringo"), ("ぶどう", "Budou"), ("いちご", "Ichigo"),
    ("メロン", "Melon"), ("ピーチ", "Peach"), ("レモン", "Lemon"), ("ミント", "Mint"),
    ("オパール", "Opal"), ("ルビー", "Ruby"), ("エメラルド", "Emerald"), ("トパーズ", "Topaz"),
    ("アメジスト", "Amethyst"), ("ガーネット", "Garnet"), ("パール", "Pearl"), ("コハク", "Amber"),
    ("ヒスイ", "Jade"), ("サンゴ", "Coral"),
]
assert len(names) == 60

# special ways of getting a kind (negative stage_no)
special = {1: -1, 25: -11, 26: -11, 27: -11, 51: -11, 52: -11,
           38: -2, 39: -2, 40: -2, 41: -2, 42: -2,
           43: -4, 44: -4, 45: -5, 46: -5,
           47: -3, 48: -3, 49: -3, 50: -7, 53: -6, 54: -8, 55: -9, 56: -10,
           57: -1, 58: -1, 59: -1, 60: -1}
# 33 kinds brought by clears of the normal map (the other worlds have no stage numbers)
normal_kinds = list(range(2, 25)) + list(range(28, 38))
cats = []
stage_of = {}
for i, k in enumerate(normal_kinds):
    stage_of[k] = 10 + i * 12                    # 10 .. 394
for k in range(1, 61):
    jp, en = names[k - 1]
    stage_no = stage_of.get(k, special.get(k))
    assert stage_no is not None, k
    purchase = 1 if stage_no == -2 else 0
    # conditions: pattern 1 stars >= v, pattern 2 moves left >= v, negative: none
    c1, v1, c2, v2, c3, v3 = 1, 1, -1, 0, -1, 0
    if stage_no > 0:
        n = stage_no % 2000
        v1 = 1 + (n // 120) % 3 if stage_no < 2000 else 2
        if k % 4 == 0:
            c2, v2 = 2, 3
        if k % 7 == 0:
            c2, v2 = 1, 3
    elif stage_no == -4:   # stage special: from this stage on, this percent
        c1, v1 = 20 + (k - 43) * 40, 10
    elif stage_no == -5:   # continue pet
        c1, v1 = 30 + (k - 45) * 50, 15
    elif stage_no == -3:   # breeding chance in percent
        c1, v1 = 20 + (k - 47) * 10, 0
    elif stage_no in (-1, -11, -2, -6, -7, -8, -9, -10):
        c1, v1 = 1, 0
    need_star = 0 if k == 1 else (stage_no * 2 if 0 < stage_no < 2000 else 30 + k * 10)
    skill_id = 1 + (k - 1) % 7
    skill_score = 8 + (k - 1) % 3
    skill_value = 100 + (k % 5) * 50
    like = 1 + ((k * 7) % 108)
    cats.append((k, jp, k, need_star, like, 1 + k % 3, purchase, en, 1 + k % 4,
                 30 + (k % 5) * 10, 20 + (k % 4) * 10, skill_id, skill_score, skill_value,
                 stage_no, c1, v1, c2, v2, c3, v3, f"cat_desc_{k}"))
rows("mst_cat", ["id", "name", "image_id", "need_star", "like_recipe_id", "eating_exp", "purchase",
                 "name_en", "pattern_id", "need_stroke", "need_eat", "skill_id", "skill_score_id",
                 "skill_value", "stage_no", "condition_patterns1", "condition_patterns1_value",
                 "condition_patterns2", "condition_patterns2_value", "condition_patterns3",
                 "condition_patterns3_value", "description"], cats)

# ---- star levels: 80 levels, 15 stars apart
levels = []
for n in range(1, 81):
    levels.append((n, (n - 1) * 15, 1 if n % 5 == 0 else 2, 5 if n % 5 == 0 else 500 + n * 20))
rows("mst_level", ["id", "star", "item_type", "item_num"], levels)

rows("mst_skill", ["id", "type", "change", "block", "power", "time", "description",
                   "description_en"], skills)

# ---- breeding outcomes: one row per Mix kind and a mixed row
mix = [
    (1, 60, 25, 10, 5, 0, 2, 3, 47, 10, 0),
    (2, 50, 30, 15, 5, 0, 4, 5, 48, 11, 0),
    (3, 40, 30, 20, 10, 0, 6, 7, 49, 12, 0),
    (4, 35, 25, 20, 15, 5, 8, 9, 13, 47, 48),
    (5, 30, 30, 20, 15, 5, 14, 15, 16, 48, 49),
]
rows("mst_mix", ["id", "probability1", "probability2", "probability3", "probability4",
                 "probability5", "born_id1", "born_id2", "born_id3", "born_id4", "born_id5"], mix)

coins = []
for s in range(1, NORMAL_STAGES + 1):
    base = 30 + (s - 1) // 10 * 5
    coins.append((s, base, base * 2, base * 3))
rows("mst_stage_coin", ["id", "star1", "star2", "star3"], coins)

training = [(n, n * 50, 5 + n // 3, 2 if n % 4 else 1, 100 * n if n % 4 else 2) for n in range(1, 31)]
rows("mst_training", ["id", "exp", "stamina", "item_type", "item_num"], training)

# ---- 44 collectibles: strokes, meals and the lottery
coll = []
for n in range(1, 45):
    if n <= 12:
        cond, val = 0, 10 * n
    elif n <= 24:
        cond, val = 1, 10 * (n - 12)
    else:
        cond, val = 2, -1
    coll.append((n, cond, val, f"collection_desc_{n}"))
rows("mst_collection", ["id", "condition", "condition_value", "description"], coll)

rivals = []
rid = 1
for d in (1, 2, 3):
    for j in range(5):
        lv = d * 10 + j * 2
        rivals.append((rid, d, lv, 1 + (rid % 8), 1 + ((rid + 3) % 8), 1 + ((rid + 5) % 8),
                       d * 10 + j, d * 8 + (j * 3) % 5, d * 9 + (j * 2) % 5, d * 7 + j % 3))
        rid += 1
rows("mst_race_rival", ["id", "difficult", "cpu_level", "head_item", "clothes_item", "face_item",
                        "speed", "gluttonous", "stamina", "guts"], rivals)

acc = []
for t in (15, 16, 17):
    for i in range(1, 9):
        for lv in range(1, 11):
            s = lv * (1 + (i + t) % 3)
            acc.append((t, i, lv, s if t == 15 else lv, s if t == 16 else lv,
                        s if t == 17 else lv, lv + i % 2))
rows("mst_accessory", ["type", "id", "level", "speed", "gluttonous", "stamina", "guts"], acc)

# ---- items: 1-2 expansion items, then one food per recipe
FOODS = 108
items = [(1, 1, "item_name_1"), (2, 1, "item_name_2")]
for r in range(1, FOODS + 1):
    items.append((2 + r, 2, f"item_name_{2 + r}"))

# ---- recipes: 12 kitchens, 6 basic dishes each (ids 1-72, need level 1-12),
# then 3 advanced dishes each (ids 73-108, need level 13-18). Kitchen k cooks in
# cooking category (k - 1) % 6 + 1.
recipes = []
for k in range(1, 13):
    cc = (k - 1) % 6 + 1
    for j in range(1, 10):
        if j <= 6:
            rid = (k - 1) * 6 + j
            need = min(12, 1 + (k - 1) // 2 + (j - 1) * 2)
            if rid in (1, 3, 8, 12, 16, 17):
                need = 1
        else:
            rid = 72 + (k - 1) * 3 + (j - 6)
            need = 12 + (j - 6) + (k - 1) // 6 * 3
        money = 50 + rid * 10  # a served dish pays back half as much again
        time = 60 * (1 + (j - 1) % 6) * (1 + (k - 1) // 4)
        exp = f"{cc}_{5 + j * 2}"
        if j >= 7:
            exp += f",{cc % 6 + 1}_{j}"
        recipes.append((rid, k, f"recipe_name_{rid}", 2 + rid, money, time, f"{cc}_{need}", exp,
                        20 + j * 5, 30 + j * 10, 1 + (j - 1) % 3, money + money // 2, 5 + j * 2))
recipes.sort()
rows("mst_recipe", ["id", "category", "name", "item_id", "money", "time", "need_level",
                    "reward_exp", "eat_time", "cool_time", "cource_order", "reward_coin",
                    "reward_user_exp"], recipes)

# ---- stage items: every pet kind of the normal map, and house places
st = []
sid = 1
entries = []
for k in normal_kinds:
    entries.append((stage_of[k], 1, k))
for s in (20, 45, 80, 130, 190, 260, 330, 400):
    entries.append((s, 0, 0))
entries.sort(key=lambda e: (e[0], -e[1]))
for stage, rec, kind in entries:
    st.append((sid, stage, rec, kind))
    sid += 1
rows("mst_stage_item", ["id", "stage", "recipe", "recipe_id"], st)

# ---- buildings
TOTAL_BUILDINGS = 310
reward_decorations = set(range(157, 196)) | set(range(214, 220)) | {253, 254, 255, 309, 310}
reward_tables = set(range(196, 208)) | set(range(220, 226))
seed_only = {228, 267, 268, 269, 270}
b = []
for i in range(1, TOTAL_BUILDINGS + 1):
    name = f"building_name_{i}"
    if i <= 12:          # kitchens
        lv = [1, 2, 4, 6, 9, 12, 15, 19, 23, 28, 34, 40][i - 1]
        # every fourth kitchen is paid in diamonds
        money = 0 if i == 1 else 800 * i if i % 4 else 10 * i
        b.append((i, 1, name, money, i, 0 if i % 4 else 1, 2, 2, lv, 1, 1 + (lv - 1) // 5,
                  0, 0, 1, 0, 0))
    elif i <= 20:        # tables
        lv = [1, 3, 5, 8, 11, 16, 22, 30][i - 13]
        money = 0 if i == 13 else 500 * (i - 12)
        b.append((i, 2, name, money, 0, 0, 1, 1, lv, 0, 1 + (lv - 1) // 5, 1, 0, 1, 0, 0))
    elif i <= 24:        # obstacles: removal by expansion item 1 (21, 22) or 2 (23, 24)
        b.append((i, 3, name, 1 + (i - 21) % 2 + (i - 21) // 2, 0, 2 if i <= 22 else 3,
                  1, 1, -1, 0, 0, 0, 0, 1, 0, 0))
    elif i in reward_tables:
        b.append((i, 2, name, 0, 0, 4, 1, 1, -1, 0, 0, 1, 0, 1, 0, 1))
    else:                # decorations
        if i in reward_decorations or i in seed_only:
            b.append((i, 4, name, 0, 0, 4, 1, 1, -1, 3 if i % 5 == 0 else 0, 0, 0, 0, 1,
                      0, 1))
            continue
        lv = 1 + (i - 25) // 6
        lv = min(lv, 58)
        diamond = i % 11 == 0
        money = (5 + (i % 7) * 3) if diamond else 100 + (i % 13) * 50 + lv * 20
        bottom = 1 if 60 <= i <= 79 else 0
        size = 2 if i % 9 == 0 and not bottom else 1
        sound = (1 + i % 14) if 90 <= i <= 110 else 0
        anim = 3 if i % 10 == 3 else 0
        b.append((i, 4, name, money, 0, 1 if diamond else 0, size, size, lv, anim,
                  1 + (lv - 1) // 5, 1 if i % 8 == 0 else 0, bottom, 0 if bottom else 1,
                  sound, 0))
rows("mst_building", ["id", "category", "name", "money", "recipe_category", "money_type", "size1",
                      "size2", "release_lv", "anim_type", "new_flag", "entry", "bottom",
                      "reverce", "sound_id", "acquired"], b)

# ---- town levels: 60 levels
ul = []
exp = 0
for n in range(1, 61):
    if n > 1:
        exp += 40 + (n - 2) * 25
    # floors allowed, floor 2 included: 1 below level 5, one more every 5 levels, 12 from 55
    ext = min(12, 1 + n // 5)
    cook = (n - 1) * (n + 8) * 2 if n <= 30 else -1
    menu = min(8, 1 + (n - 1) // 5)
    if n < 5:
        rate = "1_100"
    elif n < 15:
        rate = "1_70,2_30"
    elif n < 30:
        rate = "1_50,2_35,3_15"
    else:
        rate = "1_35,2_40,3_25"
    tables = min(8, 1 + (n - 1) // 6)
    level_exp = exp
    if n == 2:
        # the first recipe's exp (7) reaches level 2, whose second table the tutorial places
        level_exp = recipes[0][12]
    if n >= 2:
        tables = max(2, tables)
    ul.append((n, level_exp, ext, cook, menu, rate, min(6, 1 + (n - 1) // 8), tables))
rows("mst_user_level", ["id", "exp", "extended_lv", "cook_exp", "menu_num", "order_num_rate",
                        "kitchen_num", "table_num"], ul)

rows("mst_item", ["id", "category", "name"], items)

sys.stdout.write("\n".join(out))

# ---- texts of the master keys: KEY,Japanese,English,Chinese,Taiwan
themes = [
    ("パン屋", "Bakery", ["ロールパン", "クロワッサン", "メロンパン", "あんパン", "カレーパン", "食パン", "フレンチトースト", "バゲットサンド", "デニッシュ"],
     ["Bread Roll", "Croissant", "Melon Bread", "Bean Bun", "Curry Bun", "Loaf", "French Toast", "Baguette Sandwich", "Danish"]),
    ("カフェ", "Cafe", ["コーヒー", "カフェラテ", "ホットケーキ", "ワッフル", "プリン", "パフェ", "チーズケーキ", "ティラミス", "フルーツタルト"],
     ["Coffee", "Cafe Latte", "Pancakes", "Waffle", "Custard Pudding", "Parfait", "Cheesecake", "Tiramisu", "Fruit Tart"]),
    ("和食", "Japanese", ["おにぎり", "みそ汁", "卵焼き", "焼き魚", "天ぷら", "茶碗蒸し", "すき焼き", "懐石弁当", "鯛めし"],
     ["Rice Ball", "Miso Soup", "Rolled Omelette", "Grilled Fish", "Tempura", "Savoury Custard", "Sukiyaki", "Kaiseki Box", "Sea Bream Rice"]),
    ("めん", "Noodle", ["うどん", "そば", "ラーメン", "焼きそば", "つけ麺", "冷やし中華", "天ぷらそば", "担々麺", "特製ラーメン"],
     ["Udon", "Soba", "Ramen", "Fried Noodles", "Dipping Noodles", "Cold Noodles", "Tempura Soba", "Dandan Noodles", "Special Ramen"]),
    ("洋食", "Western", ["オムライス", "ハンバーグ", "ナポリタン", "グラタン", "ビーフシチュー", "ドリア", "ローストチキン", "ステーキ", "ビーフウェリントン"],
     ["Omelette Rice", "Hamburg Steak", "Napolitan", "Gratin", "Beef Stew", "Doria", "Roast Chicken", "Steak", "Beef Wellington"]),
    ("中華", "Chinese", ["餃子", "春巻き", "麻婆豆腐", "酢豚", "炒飯", "小籠包", "エビチリ", "北京ダック", "フカヒレスープ"],
     ["Dumplings", "Spring Roll", "Mapo Tofu", "Sweet and Sour Pork", "Fried Rice", "Soup Dumplings", "Chili Prawns", "Peking Duck", "Shark Fin Soup"]),
    ("和菓子", "Sweets", ["団子", "大福", "たい焼き", "どら焼き", "羊かん", "わらび餅", "あんみつ", "栗きんとん", "上生菓子"],
     ["Dango", "Daifuku", "Taiyaki", "Dorayaki", "Yokan", "Warabi Mochi", "Anmitsu", "Chestnut Kinton", "Fine Wagashi"]),
    ("すし", "Sushi", ["かっぱ巻き", "鉄火巻き", "いなり寿司", "ちらし寿司", "手巻き寿司", "海鮮丼", "握り寿司", "特上寿司", "大トロ"],
     ["Cucumber Roll", "Tuna Roll", "Inari Sushi", "Scattered Sushi", "Hand Roll", "Seafood Bowl", "Nigiri", "Premium Sushi", "Fatty Tuna"]),
    ("イタリアン", "Italian", ["ピザ", "ミネストローネ", "カルボナーラ", "ラザニア", "リゾット", "ペペロンチーノ", "ボロネーゼ", "ブルスケッタ", "アクアパッツァ"],
     ["Pizza", "Minestrone", "Carbonara", "Lasagne", "Risotto", "Peperoncino", "Bolognese", "Bruschetta", "Acqua Pazza"]),
    ("カレー", "Curry", ["カレーライス", "ナン", "タンドリーチキン", "キーマカレー", "バターチキンカレー", "サモサ", "ビリヤニ", "シーフードカレー", "スパイスカレー"],
     ["Curry Rice", "Naan", "Tandoori Chicken", "Keema Curry", "Butter Chicken", "Samosa", "Biryani", "Seafood Curry", "Spice Curry"]),
    ("フルーツ", "Fruit", ["りんごジュース", "オレンジジュース", "スムージー", "フルーツサンド", "フルーツポンチ", "メロンソーダ", "いちごミルク", "マンゴープリン", "フルーツパフェ"],
     ["Apple Juice", "Orange Juice", "Smoothie", "Fruit Sandwich", "Fruit Punch", "Melon Soda", "Strawberry Milk", "Mango Pudding", "Fruit Parfait"]),
    ("パーティー", "Party", ["焼きとうもろこし", "焼き鳥", "フライドポテト", "ホットドッグ", "ハンバーガー", "バーベキュー", "ピザトースト", "ローストビーフ", "パーティーケーキ"],
     ["Grilled Corn", "Yakitori", "French Fries", "Hot Dog", "Hamburger", "Barbecue", "Pizza Toast", "Roast Beef", "Party Cake"]),
]
texts = []
def text(key, jp, en):
    texts.append((key, jp, en))

text("item_name_1", "スコップ", "Shovel")
text("item_name_2", "つるはし", "Pickaxe")
for k in range(1, 13):
    tj, te, dj, de = themes[k - 1]
    for j in range(1, 10):
        rid = (k - 1) * 6 + j if j <= 6 else 72 + (k - 1) * 3 + (j - 6)
        text(f"recipe_name_{rid}", dj[j - 1], de[j - 1])
        text(f"item_name_{2 + rid}", dj[j - 1], de[j - 1])

cooks = ["焼き", "煮込み", "揚げ", "蒸し", "和え", "飾り"]
cooks_en = ["Grill", "Stew", "Fry", "Steam", "Dressing", "Garnish"]
tables = [("木のテーブル", "Wooden Table"), ("丸テーブル", "Round Table"), ("カフェテーブル", "Cafe Table"),
          ("ちゃぶ台", "Low Table"), ("ガーデンテーブル", "Garden Table"), ("ピクニックシート", "Picnic Blanket"),
          ("大理石のテーブル", "Marble Table"), ("長テーブル", "Long Table")]
obstacles = {21: ("草むら", "Grass"), 22: ("小石", "Pebbles"), 23: ("岩", "Rock"), 24: ("切り株", "Stump")}
flowers = {41: ("チューリップ", "Tulip"), 35: ("ひまわり", "Sunflower"), 36: ("コスモス", "Cosmos"),
           267: ("バラ", "Rose"), 268: ("あじさい", "Hydrangea"), 269: ("ラベンダー", "Lavender"),
           270: ("すずらん", "Lily of the Valley"), 37: ("パンジー", "Pansy"), 38: ("マーガレット", "Marguerite"),
           43: ("クローバー", "Clover"), 44: ("たんぽぽ", "Dandelion"), 39: ("桜の木", "Cherry Tree"),
           40: ("もみじの木", "Maple Tree"), 42: ("りんごの木", "Apple Tree"), 59: ("金のなる木", "Money Tree"),
           113: ("虹の花", "Rainbow Flower"), 117: ("月見草", "Evening Primrose"), 228: ("星の木", "Star Tree")}
floors = [("芝生", "Lawn"), ("石畳", "Cobblestones"), ("レンガの床", "Brick Floor"), ("ウッドデッキ", "Wooden Deck"),
          ("花畑", "Flower Field"), ("砂利道", "Gravel Path"), ("タイルの床", "Tiled Floor"), ("じゅうたん", "Carpet"),
          ("池", "Pond"), ("小川", "Stream")]
sounds = [("ピアノ", "Piano"), ("ドラム", "Drums"), ("太鼓", "Japanese Drum"), ("銅鑼", "Gong"), ("コンガ", "Conga"),
          ("お賽銭箱", "Offering Box"), ("招き猫", "Beckoning Cat"), ("風鈴", "Wind Chime"), ("鐘", "Bell"),
          ("オルゴール", "Music Box"), ("木琴", "Xylophone"), ("ハープ", "Harp"), ("トランペット", "Trumpet"),
          ("ししおどし", "Bamboo Fountain")]
nouns = [("ベンチ", "Bench"), ("街灯", "Street Lamp"), ("噴水", "Fountain"), ("柵", "Fence"), ("ポスト", "Mailbox"),
         ("看板", "Signboard"), ("風車", "Windmill"), ("鉢植え", "Potted Plant"), ("銅像", "Statue"),
         ("時計台", "Clock Tower"), ("ブランコ", "Swing"), ("すべり台", "Slide"), ("灯籠", "Stone Lantern"),
         ("アーチ", "Arch"), ("パラソル", "Parasol"), ("小屋", "Hut"), ("井戸", "Well"), ("かかし", "Scarecrow"),
         ("花壇", "Flower Bed"), ("植え込み", "Hedge"), ("ガーランド", "Garland"), ("ランタン", "Lantern")]
colours = [("赤い", "Red"), ("青い", "Blue"), ("黄色い", "Yellow"), ("白い", "White"), ("ピンクの", "Pink"),
           ("緑の", "Green"), ("木の", "Wooden"), ("金色の", "Golden")]
deco_index = 0
for row in b:
    i, cat = row[0], row[1]
    key = f"building_name_{i}"
    if cat == 1:
        text(key, themes[i - 1][0] + "のキッチン", themes[i - 1][1] + " Kitchen")
    elif cat == 2:
        if 13 <= i <= 20:
            text(key, *tables[i - 13])
        elif 196 <= i <= 207:
            text(key, themes[i - 196][0] + "のテーブル", themes[i - 196][1] + " Table")
        else:
            n = i - 220
            text(key, cooks[n] + "名人のテーブル", cooks_en[n] + " Master's Table")
    elif cat == 3:
        text(key, *obstacles[i])
    elif i in flowers:
        text(key, *flowers[i])
    elif 60 <= i <= 79:
        f = floors[(i - 60) % len(floors)]
        c = colours[(i - 60) // len(floors)]
        text(key, c[0] + f[0], c[1] + " " + f[1])
    elif 90 <= i <= 110 and row[14]:
        s = sounds[row[14] - 1]
        c = colours[(i - 90) // 14]
        text(key, c[0] + s[0], c[1] + " " + s[1])
    else:
        n = nouns[deco_index % len(nouns)]
        c = colours[(deco_index // len(nouns)) % len(colours)]
        deco_index += 1
        text(key, c[0] + n[0], c[1] + " " + n[1])

for n, cond, val, _ in coll:
    if cond == 0:
        text(f"collection_desc_{n}", f"ペットを{val}回なでると手に入る", f"Stroke your pets {val} times")
    elif cond == 1:
        text(f"collection_desc_{n}", f"ペットに{val}回ごはんをあげると手に入る", f"Feed your pets {val} times")
    else:
        text(f"collection_desc_{n}", "コレクションくじで手に入る", "Found in the collection lottery")

for k in range(1, 61):
    jp, en = names[k - 1]
    text(jp, jp, en)
    text(f"cat_desc_{k}", f"{jp}のハムスター。なでたり、ごはんをあげたりしてなかよくなろう。",
         f"A {en} hamster. Stroke and feed it to make friends.")

keys = [t[0] for t in texts]
assert len(keys) == len(set(keys)), [k for k in keys if keys.count(k) > 1][:5]
def csvq(s):
    return '"' + s.replace('"', '""') + '"'
# The master keys live in the one localisation table: a row of such a key is
# rewritten where it stands, a key the table lacks is appended, every other
# row is kept as it is, so the committed order stays.
line_of = {key: f"{key},{csvq(jp)},{csvq(en)},{csvq(en)},{csvq(en)}\n" for key, jp, en in texts}
with open(sys.argv[1], encoding="utf-8") as f:
    lines = f.read().splitlines(keepends=True)
if lines and not lines[-1].endswith("\n"):
    lines[-1] += "\n"
seen = set()
for i, l in enumerate(lines):
    key = l.split(",", 1)[0]
    if key in line_of:
        lines[i] = line_of[key]
        seen.add(key)
lines += [line_of[key] for key in keys if key not in seen]
with open(sys.argv[1], "w", encoding="utf-8") as f:
    f.writelines(lines)
