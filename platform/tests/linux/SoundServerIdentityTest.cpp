#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/linux/SoundServerIdentity.h"

using namespace bexo;

TEST(SoundServerIdentity, NamesTheAppAndItsIconUnlessTheUserDidAlready)
{
    EXPECT_EQ(SoundServerIdentity::properties("Bexo", "app.bexo.Bexo"),
        "application.name='Bexo' application.id='app.bexo.Bexo' application.icon_name='app.bexo.Bexo'");
    EXPECT_EQ(SoundServerIdentity::properties("it's", "a\\b"),
        "application.name='its' application.id='ab' application.icon_name='ab'");

    ::unsetenv(SoundServerIdentity::variable);
    SoundServerIdentity::apply("Bexo", "app.bexo.Bexo");
    ASSERT_NE(std::getenv(SoundServerIdentity::variable), nullptr);
    EXPECT_EQ(std::string(std::getenv(SoundServerIdentity::variable)),
        SoundServerIdentity::properties("Bexo", "app.bexo.Bexo"));

    ::setenv(SoundServerIdentity::variable, "application.name='Mine'", 1);
    SoundServerIdentity::apply("Bexo", "app.bexo.Bexo");
    EXPECT_EQ(std::string(std::getenv(SoundServerIdentity::variable)), "application.name='Mine'");
    ::unsetenv(SoundServerIdentity::variable);
}
