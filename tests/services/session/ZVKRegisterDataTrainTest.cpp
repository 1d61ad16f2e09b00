/*
 * Pins the stored JSON form of ZVKRegisterDataTrain: its member names, their order, the numbers
 * written for the enums, and what is read when members are absent. A renamed member or renumbered
 * enum value fails here.
 */
#include "services/session/ZVKRegisterDataTrain.h"

#include <optional>

#include <gtest/gtest.h>

#include "frame/storage/JsonConvert.h"

namespace account {
namespace {

TEST(ZVKRegisterDataTrainTest, IsStoredWithItsFourMembersInOrder) {
    ZVKRegisterDataTrain train(MinizeAppFlowType::RegistrationNative);
    train.SetName("newbie");
    train.SetMail("New.Bie@Example.COM");
    train.SetRegisterFrom(RegisterFromFlowType::Terms);

    const std::string text = frame::JsonConvert::SerializeObject(train);
    EXPECT_EQ(text, R"({"MinizeType":2,"RegisterFrom":3,"name":"newbie","mail":"new.bie@example.com"})");
    EXPECT_EQ(frame::JsonConvert::DeserializeObject<ZVKRegisterDataTrain>(text), train);
}

TEST(ZVKRegisterDataTrainTest, StartsAtNoStepWithEmptyTexts) {
    const ZVKRegisterDataTrain train(MinizeAppFlowType::ForgotPassword);
    EXPECT_EQ(train.MinizeType(), MinizeAppFlowType::ForgotPassword);
    EXPECT_EQ(train.RegisterFrom(), RegisterFromFlowType::Undefained);
    EXPECT_TRUE(train.Name().empty());
    EXPECT_TRUE(train.Mail().empty());
}

TEST(ZVKRegisterDataTrainTest, AStoredTrainWithMissingMembersKeepsTheDefaults) {
    const std::optional<ZVKRegisterDataTrain> train =
        frame::JsonConvert::DeserializeObject<ZVKRegisterDataTrain>(R"({"RegisterFrom":4,"name":"late"})");
    // Stops the test here if nothing was read, since the lines below dereference the optional.
    ASSERT_TRUE(train.has_value());
    EXPECT_EQ(train->RegisterFrom(), RegisterFromFlowType::UserInvitation);
    EXPECT_EQ(train->Name(), "late");
    // The text has no MinizeType, and the default is RegistrationNative, the value the first test
    // sees stored as 2.
    EXPECT_EQ(train->MinizeType(), MinizeAppFlowType::RegistrationNative);
}

} // namespace
} // namespace account
