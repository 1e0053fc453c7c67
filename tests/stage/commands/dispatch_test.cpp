// The command schema and the dispatch table: one row and one entry per
// kind in the same order, names and parameter counts that the JSON form
// and the loader read from the schema, argument structs as long as the
// parameter lists, and the kinds that have no handler yet.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/stage/command_schema.h"
#include "data/stage/kind_names.h"
#include "stage/commands/command_handler.h"

TEST(CommandDispatch, EveryKindOfTheSchemaHasItsEntry) {
    const auto schema = CommandSchema();
    const auto handlers = CommandHandlers();
    ASSERT_EQ(schema.size(), handlers.size());
    for (size_t i = 0; i < schema.size(); ++i) {
        SCOPED_TRACE(std::string(schema[i].name));
        EXPECT_EQ(handlers[i].nFamily, schema[i].nFamily);
        EXPECT_EQ(handlers[i].nKind, schema[i].nKind);
        EXPECT_EQ(FindCommandHandler(schema[i].nFamily, schema[i].nKind), &handlers[i]);
        EXPECT_EQ(CommandKindName(schema[i].nFamily, schema[i].nKind), schema[i].name);
        EXPECT_EQ(CommandParamCount(schema[i].nFamily, schema[i].nKind), schema[i].ParamCount());
        // A handler reads exactly the parameters its kind has.
        if (handlers[i].run && handlers[i].nArgBytes > 0)
            EXPECT_EQ(handlers[i].nArgBytes, schema[i].ParamCount() * 4);
        for (const cParamSpec& p : schema[i].params) EXPECT_LE(p.nMin, p.nMax) << p.name;
    }
    // Item kinds run the flow kinds 15 above them, with their handlers.
    for (int k = 2; k < ITEM_COMMAND_KINDS; ++k)
        EXPECT_EQ(FindCommandHandler(COMMAND_FAMILY_ITEM, k), FindCommandHandler(COMMAND_FAMILY_FLOW, k + 15));
    EXPECT_EQ(FindCommandHandler(COMMAND_FAMILY_FLOW, FLOW_COMMAND_KINDS), nullptr);
    EXPECT_EQ(FindCommandHandler(COMMAND_FAMILY_ITEM, ITEM_COMMAND_KINDS), nullptr);
    EXPECT_EQ(FindCommandHandler(2, 0), nullptr);
}

TEST(CommandDispatch, EveryKindHasAHandler) {
    std::vector<std::string> gaps;
    for (const cCommandHandler& h : CommandHandlers())
        if (!h.run) gaps.emplace_back(CommandKindName(h.nFamily, h.nKind));
    EXPECT_TRUE(gaps.empty()) << "first kind without a handler: " << gaps.front();
}
