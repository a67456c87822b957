// The --store text: which store it names, and that a PostgreSQL string
// carrying a password is refused and never shown.

#include <gtest/gtest.h>

#include "server/storage.h"

namespace server {
namespace {

// Runs ParseStore over a table of store texts and checks whether each is accepted, which kind it
// names and how Shown() prints it; a refused text must leave an error that does not repeat the
// word secret.
TEST(ServerStoreSpec, NamesTheStoreAndRefusesAPasswordInTheString) {
  struct Case {
    const char* text;
    bool ok;
    // Compared for accepted rows alone, so its value in a refused row has no effect.
    StoreKind kind;
    // For the row with sslmode and options, everything from the question mark on is expected to be
    // dropped.
    const char* shown;
  } cases[] = {
      {"sqlite:/srv/server.db", true, StoreKind::Sqlite, "sqlite:/srv/server.db"},
      {"sqlite::memory:", true, StoreKind::Sqlite, "sqlite::memory:"},
      {"postgresql://pelorin@db:5432/pelorin", true, StoreKind::Postgresql,
       "postgresql://pelorin@db:5432/pelorin"},
      {"postgresql://pelorin@db/pelorin?sslmode=require&options=-csearch_path%3Dx", true,
       StoreKind::Postgresql, "postgresql://pelorin@db/pelorin"},
      {"postgres://db/pelorin", true, StoreKind::Postgresql, "postgres://db/pelorin"},
      {"postgresql://pelorin:secret@db/pelorin", false, StoreKind::Postgresql, ""},
      {"postgresql://db/pelorin?password=secret", false, StoreKind::Postgresql, ""},
      {"sqlite:", false, StoreKind::Sqlite, ""},
      {"mysql://db/pelorin", false, StoreKind::Sqlite, ""},
      {"/srv/server.db", false, StoreKind::Sqlite, ""},
  };
  for (const Case& c : cases) {
    std::string error;
    const auto spec = ParseStore(c.text, &error);
    // An ASSERT, because the accepted rows dereference spec below and an empty optional must not
    // get that far.
    ASSERT_EQ(spec.has_value(), c.ok) << c.text;
    if (!c.ok) {
      EXPECT_FALSE(error.empty()) << c.text;
      EXPECT_EQ(error.find("secret"), std::string::npos) << c.text;
      continue;
    }
    EXPECT_EQ(spec->kind, c.kind) << c.text;
    EXPECT_EQ(spec->Shown(), c.shown) << c.text;
  }
}

}  // namespace
}  // namespace server
