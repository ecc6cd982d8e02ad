#pragma once
// A PostgreSQL 15 server of a test's own, in a temporary folder: made with initdb, started with
// pg_ctl on 127.0.0.1 at a free port (and its socket in that folder), run as the user nobody
// when the tests run as root, stopped and removed when the test ends. Nothing outside its folder
// is touched. The class database on it is made by the game's own script, with its two roles.
#include <gtest/gtest.h>

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "klas/klasinstellingen.h"

class Klasserver {
public:
    static constexpr const char* Beheerder = "beheer";
    static constexpr const char* BeheerWachtwoord = "beheer-geheim";
    static constexpr const char* ComputerWachtwoord = "kinderen-geheim";
    static constexpr const char* LeraarWachtwoord = "juf-geheim";

    Klasserver() {
        if (!tijdelijk_.isValid()) return;
        map_ = QFile::encodeName(tijdelijk_.path()).toStdString();
        std::ofstream(map_ / "wachtwoord") << BeheerWachtwoord << "\n";
        if (::geteuid() == 0) {
            als_ = "setpriv --reuid=nobody --regid=nogroup --clear-groups ";
            Voer("chown -R nobody:nogroup " + map_.string());
        }
        poort_ = VrijePoort();
        klaar_ =
            Voer(als_ + Bin("initdb") + " -D " + (map_ / "data").string() + " -U " + Beheerder +
                 " --auth=scram-sha-256 --pwfile=" + (map_ / "wachtwoord").string() + " -E UTF8 --locale=C.UTF-8 -N") &&
            Start() &&
            Voer(Omgeving() + " KLAS_WACHTWOORD_COMPUTER=" + ComputerWachtwoord +
                 " KLAS_WACHTWOORD_LERAAR=" + LeraarWachtwoord + " sh " KD_BRON "/scripts/maak-klasdatabase");
    }
    // Stopped first; its folder goes after.
    ~Klasserver() {
        if (!map_.empty()) Stop();
    }
    Klasserver(const Klasserver&) = delete;
    Klasserver& operator=(const Klasserver&) = delete;

    bool klaar() const { return klaar_; }
    int poort() const { return poort_; }
    bool Start() {
        return Voer(als_ + Bin("pg_ctl") + " -D " + (map_ / "data").string() + " -l " + (map_ / "log").string() +
                    " -w -t 30 -o \"-k " + map_.string() + " -p " + std::to_string(poort_) +
                    " -c listen_addresses=127.0.0.1 -c fsync=off -c max_connections=100\" start");
    }
    // Stopped at once, as a server that is switched off or a network that is cut.
    bool Stop() { return Voer(als_ + Bin("pg_ctl") + " -D " + (map_ / "data").string() + " -m immediate -w stop"); }
    // The settings of a computer of the class (or the teacher's), as Klas.ini would give them.
    Klasinstellingen Instellingen(bool leraar = false) const {
        Klasinstellingen klas;
        klas.server = QStringLiteral("127.0.0.1");
        klas.poort = poort_;
        klas.gebruiker = leraar ? QStringLiteral("krimbodravel_leraar") : QStringLiteral("krimbodravel_computer");
        klas.wachtwoord = QString::fromLatin1(leraar ? LeraarWachtwoord : ComputerWachtwoord);
        klas.sslmode = QStringLiteral("disable");
        return klas;
    }
    // SQL as the server's administrator, through psql; its output.
    std::string Psql(const std::string& sql) const {
        const std::filesystem::path uit = map_ / "psql-uit";
        std::ofstream(map_ / "psql-in") << sql;
        std::system((Omgeving() + " psql -X -q -t -A -v ON_ERROR_STOP=1 -d krimbodravel -f " +
                     (map_ / "psql-in").string() + " > " + uit.string() + " 2>&1")
                        .c_str());
        std::ifstream in(uit);
        std::string tekst{std::istreambuf_iterator<char>(in), {}};
        while (!tekst.empty() && tekst.back() == '\n') tekst.pop_back();
        return tekst;
    }
    const std::filesystem::path& map() const { return map_; }

private:
    static std::string Bin(const char* naam) { return std::string("/usr/lib/postgresql/15/bin/") + naam; }
    std::string Omgeving() const {
        return "PGHOST=127.0.0.1 PGPORT=" + std::to_string(poort_) + " PGUSER=" + Beheerder +
               " PGPASSWORD=" + BeheerWachtwoord;
    }
    static bool Voer(const std::string& opdracht) { return std::system((opdracht + " >/dev/null 2>&1").c_str()) == 0; }
    static int VrijePoort() {
        const int s = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in adres{};
        adres.sin_family = AF_INET;
        adres.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t lengte = sizeof adres;
        int poort = 0;
        if (::bind(s, reinterpret_cast<sockaddr*>(&adres), sizeof adres) == 0 &&
            ::getsockname(s, reinterpret_cast<sockaddr*>(&adres), &lengte) == 0)
            poort = ntohs(adres.sin_port);
        ::close(s);
        return poort;
    }

    QTemporaryDir tijdelijk_;
    std::filesystem::path map_;
    std::string als_;
    int poort_ = 0;
    bool klaar_ = false;
};
