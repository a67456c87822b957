/*
 * Holds the master data as plain structs that keep no link to the database. Each struct carries a
 * static Members() list that pairs a column or wire name with a pointer to its field, so generic
 * code can walk any record without code of its own for that type. The lists and the field
 * declarations are two copies of the same layout and have to be changed together. Only the recipe
 * record derives further numbers from its row, by splitting one of its texts in
 * master_records.cpp.
 */
#pragma once
// Row records of the master database, one per table, columns in table order;
// a fresh record has every number 0 and every text absent.

#include <array>
#include <optional>
#include <string>

#include "platform/members.h"

// Table mst_cat.
struct Mst_Cat {
  int id = 0;
  // The optional keeps an absent text apart from one that is present but empty.
  std::optional<std::string> name;
  int image_id = 0;
  int need_star = 0;
  int like_recipe_id = 0;
  int eating_exp = 0;
  int purchase = 0;
  // The second name stands here and not beside name because the fields follow the column order.
  std::optional<std::string> name_en;
  int pattern_id = 0;
  int need_stroke = 0;
  int need_eat = 0;
  int skill_id = 0;
  int skill_score_id = 0;
  int skill_value = 0;
  int stage_no = 0;
  // Three numbered pairs follow, each a condition_patterns number and its _value; a pair that was
  // not filled reads 0 and 0.
  int condition_patterns1 = 0;
  int condition_patterns1_value = 0;
  int condition_patterns2 = 0;
  int condition_patterns2_value = 0;
  int condition_patterns3 = 0;
  int condition_patterns3_value = 0;
  std::optional<std::string> description;
  // Needs no record: the list holds names and member pointers, which is why it can be constexpr
  // although the struct has std::optional<std::string> fields. Code that goes by the list does not
  // see a field left out of it. The compiler cannot tell two int fields apart here, so a name
  // paired with the wrong int still builds.
  static constexpr auto Members() {
    using T = Mst_Cat;
    return platform::MemberList(
        platform::Member("id", &T::id), platform::Member("name", &T::name),
        platform::Member("image_id", &T::image_id), platform::Member("need_star", &T::need_star),
        platform::Member("like_recipe_id", &T::like_recipe_id),
        platform::Member("eating_exp", &T::eating_exp), platform::Member("purchase", &T::purchase),
        platform::Member("name_en", &T::name_en), platform::Member("pattern_id", &T::pattern_id),
        platform::Member("need_stroke", &T::need_stroke),
        platform::Member("need_eat", &T::need_eat), platform::Member("skill_id", &T::skill_id),
        platform::Member("skill_score_id", &T::skill_score_id),
        platform::Member("skill_value", &T::skill_value),
        platform::Member("stage_no", &T::stage_no),
        platform::Member("condition_patterns1", &T::condition_patterns1),
        platform::Member("condition_patterns1_value", &T::condition_patterns1_value),
        platform::Member("condition_patterns2", &T::condition_patterns2),
        platform::Member("condition_patterns2_value", &T::condition_patterns2_value),
        platform::Member("condition_patterns3", &T::condition_patterns3),
        platform::Member("condition_patterns3_value", &T::condition_patterns3_value),
        platform::Member("description", &T::description));
  }
};

// Table mst_level.
struct Mst_Level {
  int id = 0;
  int star = 0;
  int item_type = 0;
  int item_num = 0;
  // All four fields are int, so a swapped pointer would compile and put a value under the wrong
  // name.
  static constexpr auto Members() {
    using T = Mst_Level;
    return platform::MemberList(platform::Member("id", &T::id), platform::Member("star", &T::star),
                                platform::Member("item_type", &T::item_type),
                                platform::Member("item_num", &T::item_num));
  }
};

// Table mst_skill.
struct Mst_Skill {
  int id = 0;
  // These five numbers are kept as stored; the record sets no range for them.
  int type = 0;
  int change = 0;
  int block = 0;
  int power = 0;
  int time = 0;
  // Two independent texts: either can be absent while the other is set, so a reader must test the
  // one it uses.
  std::optional<std::string> description;
  std::optional<std::string> description_en;
  static constexpr auto Members() {
    using T = Mst_Skill;
    return platform::MemberList(
        platform::Member("id", &T::id), platform::Member("type", &T::type),
        platform::Member("change", &T::change), platform::Member("block", &T::block),
        platform::Member("power", &T::power), platform::Member("time", &T::time),
        platform::Member("description", &T::description),
        platform::Member("description_en", &T::description_en));
  }
};

// Table mst_mix.
struct Mst_Mix {
  int id = 0;
  // The five probabilities come as one block and the five born_id numbers as the next, so two
  // numbers with the same suffix stand five fields apart, as probability3 and born_id3 do. No
  // total is kept or checked here.
  int probability1 = 0;
  int probability2 = 0;
  int probability3 = 0;
  int probability4 = 0;
  int probability5 = 0;
  int born_id1 = 0;
  int born_id2 = 0;
  int born_id3 = 0;
  int born_id4 = 0;
  int born_id5 = 0;
  // The numbered entries are written out one by one because each needs its own member pointer.
  static constexpr auto Members() {
    using T = Mst_Mix;
    return platform::MemberList(
        platform::Member("id", &T::id), platform::Member("probability1", &T::probability1),
        platform::Member("probability2", &T::probability2),
        platform::Member("probability3", &T::probability3),
        platform::Member("probability4", &T::probability4),
        platform::Member("probability5", &T::probability5),
        platform::Member("born_id1", &T::born_id1), platform::Member("born_id2", &T::born_id2),
        platform::Member("born_id3", &T::born_id3), platform::Member("born_id4", &T::born_id4),
        platform::Member("born_id5", &T::born_id5));
  }
};

// Table mst_stage_coin.
struct Mst_Stage_Coin {
  int id = 0;
  // Three independent numbers; nothing here requires star2 to be at least star1, or star3 at least
  // star2.
  int star1 = 0;
  int star2 = 0;
  int star3 = 0;
  static constexpr auto Members() {
    using T = Mst_Stage_Coin;
    return platform::MemberList(
        platform::Member("id", &T::id), platform::Member("star1", &T::star1),
        platform::Member("star2", &T::star2), platform::Member("star3", &T::star3));
  }
};

// Table mst_training.
struct Mst_Training {
  int id = 0;
  int exp = 0;
  int stamina = 0;
  // The same item_type and item_num pair as in Mst_Level, with the same names and types.
  int item_type = 0;
  int item_num = 0;
  static constexpr auto Members() {
    using T = Mst_Training;
    return platform::MemberList(platform::Member("id", &T::id), platform::Member("exp", &T::exp),
                                platform::Member("stamina", &T::stamina),
                                platform::Member("item_type", &T::item_type),
                                platform::Member("item_num", &T::item_num));
  }
};

// Table mst_collection.
struct Mst_Collection {
  int id = 0;
  // Together with condition_value this has the shape of one condition_patterns pair of Mst_Cat,
  // but in a type of its own, so the two cannot share member pointers.
  int condition = 0;
  int condition_value = 0;
  std::optional<std::string> description;
  static constexpr auto Members() {
    using T = Mst_Collection;
    return platform::MemberList(platform::Member("id", &T::id),
                                platform::Member("condition", &T::condition),
                                platform::Member("condition_value", &T::condition_value),
                                platform::Member("description", &T::description));
  }
};

// Table mst_race_rival.
struct Mst_Race_Rival {
  int id = 0;
  int difficult = 0;
  int cpu_level = 0;
  int head_item = 0;
  int clothes_item = 0;
  int face_item = 0;
  // speed, gluttonous, stamina and guts have the same names and order as in Mst_Accessory, but the
  // structs share no base, so a change to one set does not reach the other.
  int speed = 0;
  int gluttonous = 0;
  int stamina = 0;
  int guts = 0;
  static constexpr auto Members() {
    using T = Mst_Race_Rival;
    return platform::MemberList(
        platform::Member("id", &T::id), platform::Member("difficult", &T::difficult),
        platform::Member("cpu_level", &T::cpu_level), platform::Member("head_item", &T::head_item),
        platform::Member("clothes_item", &T::clothes_item),
        platform::Member("face_item", &T::face_item), platform::Member("speed", &T::speed),
        platform::Member("gluttonous", &T::gluttonous), platform::Member("stamina", &T::stamina),
        platform::Member("guts", &T::guts));
  }
};

// Table mst_accessory.
struct Mst_Accessory {
  // type stands before id in this table, so code that takes the first member for the id would read
  // the type.
  int type = 0;
  int id = 0;
  // Type, id and level are separate columns, and nothing in the record says that id alone picks
  // out one row.
  int level = 0;
  int speed = 0;
  int gluttonous = 0;
  int stamina = 0;
  int guts = 0;
  static constexpr auto Members() {
    using T = Mst_Accessory;
    return platform::MemberList(
        platform::Member("type", &T::type), platform::Member("id", &T::id),
        platform::Member("level", &T::level), platform::Member("speed", &T::speed),
        platform::Member("gluttonous", &T::gluttonous), platform::Member("stamina", &T::stamina),
        platform::Member("guts", &T::guts));
  }
};

// Table mst_recipe.
struct Mst_Recipe {
  int id = 0;
  // A column of its own, not the number CookingCategory() returns, which comes from need_level.
  int category = 0;
  std::optional<std::string> name;
  int item_id = 0;
  int money = 0;
  int time = 0;
  // Two numbers in one text: "2_15" gives CookingCategory() 2 and NeedLevel() 15. The field holds
  // the raw column text, and the split happens in the two methods.
  std::optional<std::string> need_level;
  // A text, although reward_coin and reward_user_exp are numbers; no method here splits or
  // converts it.
  std::optional<std::string> reward_exp;
  int eat_time = 0;
  int cool_time = 0;
  // The same spelling is used for the name in Members(), which stands for the column, so renaming
  // the field must leave that string alone.
  int cource_order = 0;
  int reward_coin = 0;
  int reward_user_exp = 0;
  // The cooking level needed and the cooking category, from need_level
  // ("category_level"); 0 when it has fewer than two parts or a part is no number.
  int NeedLevel() const;
  // Both methods parse the text anew on each call and cache nothing, so a change to need_level
  // shows at once.
  int CookingCategory() const;
  // NeedLevel() and CookingCategory() are not listed, as they are computed and have no column.
  static constexpr auto Members() {
    using T = Mst_Recipe;
    return platform::MemberList(
        platform::Member("id", &T::id), platform::Member("category", &T::category),
        platform::Member("name", &T::name), platform::Member("item_id", &T::item_id),
        platform::Member("money", &T::money), platform::Member("time", &T::time),
        platform::Member("need_level", &T::need_level),
        platform::Member("reward_exp", &T::reward_exp), platform::Member("eat_time", &T::eat_time),
        platform::Member("cool_time", &T::cool_time),
        platform::Member("cource_order", &T::cource_order),
        platform::Member("reward_coin", &T::reward_coin),
        platform::Member("reward_user_exp", &T::reward_user_exp));
  }
};

// Table mst_stage_item.
struct Mst_Stage_Item {
  int id = 0;
  int stage = 0;
  // recipe and recipe_id are two columns with nearly equal names and the same type, so take care
  // which one a pointer in Members() names.
  int recipe = 0;
  int recipe_id = 0;
  static constexpr auto Members() {
    using T = Mst_Stage_Item;
    return platform::MemberList(
        platform::Member("id", &T::id), platform::Member("stage", &T::stage),
        platform::Member("recipe", &T::recipe), platform::Member("recipe_id", &T::recipe_id));
  }
};

// Table mst_building.
struct Mst_Building {
  // The default obstacles refer to this id: ObstacleData::itemNo holds it, and the layout test
  // expects 21 to 24 there.
  int id = 0;
  int category = 0;
  std::optional<std::string> name;
  int money = 0;
  int recipe_category = 0;
  int money_type = 0;
  int size1 = 0;
  int size2 = 0;
  int release_lv = 0;
  int anim_type = 0;
  // An int and not a bool, so a stored value other than 0 or 1 is kept as it is.
  int new_flag = 0;
  int entry = 0;
  int bottom = 0;
  // Members() uses this spelling too, and there the string stands for the column.
  int reverce = 0;
  int sound_id = 0;
  int acquired = 0;
  static constexpr auto Members() {
    using T = Mst_Building;
    return platform::MemberList(
        platform::Member("id", &T::id), platform::Member("category", &T::category),
        platform::Member("name", &T::name), platform::Member("money", &T::money),
        platform::Member("recipe_category", &T::recipe_category),
        platform::Member("money_type", &T::money_type), platform::Member("size1", &T::size1),
        platform::Member("size2", &T::size2), platform::Member("release_lv", &T::release_lv),
        platform::Member("anim_type", &T::anim_type), platform::Member("new_flag", &T::new_flag),
        platform::Member("entry", &T::entry), platform::Member("bottom", &T::bottom),
        platform::Member("reverce", &T::reverce), platform::Member("sound_id", &T::sound_id),
        platform::Member("acquired", &T::acquired));
  }
};

// Table mst_user_level.
struct Mst_User_Level {
  int id = 0;
  int exp = 0;
  int extended_lv = 0;
  int cook_exp = 0;
  int menu_num = 0;
  // Kept as the raw text; unlike need_level in Mst_Recipe it has no method here that takes it
  // apart.
  std::optional<std::string> order_num_rate;
  int kitchen_num = 0;
  int table_num = 0;
  // Always a new pair of "0_1" texts, whatever the row holds.
  std::array<std::string, 2> cates() const { return {"0_1", "0_1"}; }
  // cates() is left out: it returns fixed texts and has no field that a member pointer could name.
  static constexpr auto Members() {
    using T = Mst_User_Level;
    return platform::MemberList(platform::Member("id", &T::id), platform::Member("exp", &T::exp),
                                platform::Member("extended_lv", &T::extended_lv),
                                platform::Member("cook_exp", &T::cook_exp),
                                platform::Member("menu_num", &T::menu_num),
                                platform::Member("order_num_rate", &T::order_num_rate),
                                platform::Member("kitchen_num", &T::kitchen_num),
                                platform::Member("table_num", &T::table_num));
  }
};

// Table mst_item.
struct Mst_Item {
  int id = 0;
  int category = 0;
  std::optional<std::string> name;
  static constexpr auto Members() {
    using T = Mst_Item;
    return platform::MemberList(platform::Member("id", &T::id),
                                platform::Member("category", &T::category),
                                platform::Member("name", &T::name));
  }
};

// One sale offer as the server sends it (not a table); members are the wire keys,
// the two times are the server's date-and-time texts.
struct Mst_Sale {
  int id = 0;
  int active_flag = 0;
  int scene = 0;
  int sales_img = 0;
  std::optional<std::string> product_id;
  std::optional<std::string> item_info;
  // before and after are plain numbers; the two server times are start_time and end_time further
  // down.
  int before = 0;
  int after = 0;
  // Three pairs, each a conditions number and its _num, all 0 in a record that was not filled. The
  // underscore before the digit is part of the key, unlike condition_patterns1 in Mst_Cat.
  int conditions_1 = 0;
  int conditions_1_num = 0;
  int conditions_2 = 0;
  int conditions_2_num = 0;
  int conditions_3 = 0;
  int conditions_3_num = 0;
  int loop = 0;
  int forcing = 0;
  int need_ver = 0;
  // An int, while start_time and end_time are texts; the record neither relates it to them nor
  // checks it.
  int sale_time = 0;
  std::optional<std::string> title_jp;
  std::optional<std::string> title_en;
  // Both times stay unparsed, so a caller has to handle an absent or malformed text itself before
  // comparing them.
  std::optional<std::string> start_time;
  std::optional<std::string> end_time;
  // Here the strings are the keys of the server's message and not column names, so changing a
  // string breaks the match with what the server sends, while renaming a field changes only the
  // pointer.
  static constexpr auto Members() {
    using T = Mst_Sale;
    return platform::MemberList(
        platform::Member("id", &T::id), platform::Member("active_flag", &T::active_flag),
        platform::Member("scene", &T::scene), platform::Member("sales_img", &T::sales_img),
        platform::Member("product_id", &T::product_id),
        platform::Member("item_info", &T::item_info), platform::Member("before", &T::before),
        platform::Member("after", &T::after), platform::Member("conditions_1", &T::conditions_1),
        platform::Member("conditions_1_num", &T::conditions_1_num),
        platform::Member("conditions_2", &T::conditions_2),
        platform::Member("conditions_2_num", &T::conditions_2_num),
        platform::Member("conditions_3", &T::conditions_3),
        platform::Member("conditions_3_num", &T::conditions_3_num),
        platform::Member("loop", &T::loop), platform::Member("forcing", &T::forcing),
        platform::Member("need_ver", &T::need_ver), platform::Member("sale_time", &T::sale_time),
        platform::Member("title_jp", &T::title_jp), platform::Member("title_en", &T::title_en),
        platform::Member("start_time", &T::start_time), platform::Member("end_time", &T::end_time));
  }
};
