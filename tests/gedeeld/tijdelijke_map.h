#pragma once
// A folder of the test's own below the system's temporary folder, gone when the test ends.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <string>

class TijdelijkeMap : public ::testing::Test {
protected:
    TijdelijkeMap() {
        if (!map_.isValid()) ADD_FAILURE() << "no temporary folder: " << map_.errorString().toStdString();
    }
    void Schrijf(const std::filesystem::path& naam, const std::string& inhoud) {
        std::filesystem::create_directories((map / naam).parent_path());
        std::ofstream(map / naam, std::ios::binary) << inhoud;
    }

private:
    // The test's name in the folder's name tells whose folder is left behind after a crash.
    static QString Sjabloon() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        QString naam = QString::fromUtf8(test ? test->name() : "test");
        naam.replace(QLatin1Char('/'), QLatin1Char('-'));   // a case of a table of cases: "Naam/3"
        return QDir::tempPath() + QStringLiteral("/kd-") + naam + QStringLiteral("-XXXXXX");
    }
    QTemporaryDir map_{Sjabloon()};

protected:
    std::filesystem::path map{QFile::encodeName(map_.path()).toStdString()};
};
