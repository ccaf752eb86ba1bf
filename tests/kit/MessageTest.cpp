// SPDX-License-Identifier: MIT
// A message's fields: items of one type under one name, found by their index.
#include <Entry.h>
#include <Message.h>

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(MessageTest, AFieldHoldsItemsOfOneTypeInTheOrderAdded)
{
	BMessage message('refs');
	const entry_ref first("/tmp/a.cht"), second("/tmp/b c.cht");
	ASSERT_EQ(message.AddRef("refs", &first), B_OK);
	ASSERT_EQ(message.AddRef("refs", &second), B_OK);
	ASSERT_EQ(message.AddString("cwd", "/home/player"), B_OK);
	ASSERT_EQ(message.AddInt32("row", -7), B_OK);
	ASSERT_EQ(message.AddBool("accepted", true), B_OK);
	// A name keeps its type.
	EXPECT_EQ(message.AddString("refs", "/tmp/c.cht"), B_ERROR);

	const BMessage copy(message);
	EXPECT_EQ(copy.CountItems("refs", B_REF_TYPE), 2);
	entry_ref ref;
	ASSERT_EQ(copy.FindRef("refs", 1, &ref), B_OK);
	EXPECT_EQ(ref.path, "/tmp/b c.cht");
	ASSERT_EQ(copy.FindRef("refs", &ref), B_OK);
	EXPECT_EQ(ref.path, "/tmp/a.cht");
	EXPECT_EQ(copy.FindRef("refs", 2, &ref), B_ERROR);
	const char* cwd = nullptr;
	ASSERT_EQ(copy.FindString("cwd", &cwd), B_OK);
	EXPECT_STREQ(cwd, "/home/player");
	int32 row = 0;
	ASSERT_EQ(copy.FindInt32("row", &row), B_OK);
	EXPECT_EQ(row, -7);
	bool accepted = false;
	ASSERT_EQ(copy.FindBool("accepted", &accepted), B_OK);
	EXPECT_TRUE(accepted);
	// Asked for as another type, a field is not found.
	EXPECT_EQ(copy.FindInt32("cwd", &row), B_ERROR);
	EXPECT_EQ(copy.FindString("missing", &cwd), B_ERROR);
}

}  // namespace
