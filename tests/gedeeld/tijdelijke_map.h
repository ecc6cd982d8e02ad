#pragma once
// A folder of the test's own below the system's temporary folder, gone when the test ends.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

class TijdelijkeMap : public ::testing::Test {
protected:
    TijdelijkeMap() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        map = std::filesystem::temp_directory_path() /
              ("kd-" + std::string(test ? test->name() : "test") + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(map);
        std::filesystem::create_directories(map);
    }
    ~TijdelijkeMap() override { std::filesystem::remove_all(map); }
    void Schrijf(const std::filesystem::path& naam, const std::string& inhoud) {
        std::filesystem::create_directories((map / naam).parent_path());
        std::ofstream(map / naam, std::ios::binary) << inhoud;
    }
    std::filesystem::path map;
};
