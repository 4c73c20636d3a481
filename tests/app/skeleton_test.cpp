#include <gtest/gtest.h>

#include "app/Form1.h"
#include "support/RecordedMessages.h"

namespace brakvell {

TEST(Skeleton, WindowConstructs) {
  test::RecordedMessages messages;
  Form1 window(messages);
  EXPECT_TRUE(window.startUp());
}

}  // namespace brakvell
