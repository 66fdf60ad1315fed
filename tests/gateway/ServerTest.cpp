/*
 * Tests the gateway with a real save file, over HTTP and as a separate process. Some tests build a
 * gateway in this process and damage its file with raw bytes or SQL, to see that errors are
 * reported and the file is left alone. Others start the program itself, read its port from its
 * first line and, in the last test, kill it in the middle of its work to compare what was saved
 * with what was answered.
 */
#include "GatewayTest.h"

#include "gateway/GatewayServer.h"
#include "gateway/Store.h"
#include "platform/core/Environment.h"
#include "support/Process.h"

#include <httplib.h>
#include <sqlite3.h>

#include <csignal>
#include <fstream>
#include <thread>

namespace tavrenn::test {
namespace {

using gateway::Gateway;

Client clientAt(int port) {
    return {"ann", [port](const std::string& query, const std::string& body) {
                const auto reply = httplib::Client("127.0.0.1", port)
                                       .Post("/any/path?" + query, body, "application/x-amf");
                // A lost connection becomes an empty reply, which Client::exchange() turns into an
                // undefined value whose status is false.
                return reply ? reply->body : "";
            }};
}

/// The lone gateway, as a process of its own.
class GatewayProcess : public Process {
public:
    // Port 0 lets the system pick a free one, so the port is known once the first line is out. The
    // constructor waits for that line.
    GatewayProcess(const std::string& dataDir, const Words& environment)
        : Process({Environment::programDir() + "/tavrenn-gateway", "--port", "0", "--data-dir",
                   dataDir},
                  environment) {
        EXPECT_TRUE(waitForOutput("\n"));
        firstLine = output().substr(0, output().find('\n'));
    }

    int port() const { return std::stoi(firstLine.substr(firstLine.rfind(':') + 1)); }
    // SIGKILL cannot be caught, so the process gets no chance to save on its way out.
    void kill() const { signal(SIGKILL); }

    std::string firstLine;
};

class Server : public testing::Test {
protected:
    Server() { options.dataDir = folder.path(); }

    std::string saveFile() const { return folder.path() + "/" + gateway::Store::FILE_NAME; }

    std::string savedBytes() const {
        std::ifstream file(saveFile(), std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    // Opens its own connection to the file, so it can be used while a gateway has it open.
    void tamper(const char* sql) const {
        sqlite3* database = nullptr;
        sqlite3_open(saveFile().c_str(), &database);
        EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(database);
    }

    // Empty when the gateway starts without complaint. The tests search the text for a path, so an
    // unexpected success fails them too.
    std::string startUpError() const {
        try {
            const Gateway gateway(options);
        } catch (const std::runtime_error& error) {
            return error.what();
        }
        return "";
    }

    TempDir folder;
    gateway::GatewayOptions options = testOptions();
};

TEST_F(Server, ServesOverHttpBoundsTheBodyAndKeepsItsPortToItself) {
    Gateway gateway(options);
    const gateway::GatewayServer server(gateway);
    // One byte over the limit, which must give status 413 rather than a gateway reply.
    const std::string huge(Gateway::MAX_REQUEST_BYTES + 1, 'x');
    const auto reply = httplib::Client("127.0.0.1", server.port()).Post("/", huge, "text/plain");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 413);

    EXPECT_EQ(clientAt(server.port()).start()["coin"].toInt(), 1500);
    EXPECT_THROW(gateway::GatewayServer(gateway, "127.0.0.1", server.port()), std::runtime_error);
}

TEST_F(Server, ADamagedSaveIsNamedAndLeftAsItIs) {
    // The temporary gateway is gone at the end of this statement, so the bytes read next are those
    // of a closed save.
    Gateway(options).editAccount("ann", [](auto&) {});
    const std::string sound = savedBytes();
    const std::string scribbled = sound.substr(0, 4096) + std::string(sound.size() - 4096, '?');
    // A file cut short, one of full length with everything after its first 4096 bytes overwritten,
    // and one that was never a database. Each must be named in the error and keep its bytes.
    for (const std::string& bytes : {sound.substr(0, 5000), scribbled, std::string(900, 'x')}) {
        std::ofstream(saveFile(), std::ios::binary) << bytes;
        EXPECT_NE(startUpError().find(saveFile()), std::string::npos);
        EXPECT_TRUE(savedBytes() == bytes);
    }
}

TEST_F(Server, AnUnusableFolderOrDatabaseStopsTheStart) {
    // The parent of this folder is a regular file, so the folder cannot be created.
    options.dataDir = options.databaseFile + "/saves";
    EXPECT_NE(startUpError().find(options.dataDir), std::string::npos);
    options.databaseFile = folder.path() + "/missing.xml";
    EXPECT_NE(startUpError().find("missing.xml"), std::string::npos);
}

TEST_F(Server, AFailedWriteOrADamagedAccountIsAnErrorAndLosesNothing) {
    Gateway gateway(options);
    Client ann("ann",
               [&](const auto& query, const auto& body) { return gateway.handle(query, body); });
    ann.start();
    const Params payment = {{"token", "coin_id_300:a1"}};

    // The trigger makes every update of an account fail. Once it is dropped, the same token still
    // pays 300, which proves that the failed payment was not remembered as used.
    tamper("CREATE TRIGGER full BEFORE UPDATE ON accounts BEGIN SELECT RAISE(FAIL, 'full'); END");
    EXPECT_EQ(ann.refusal("NorvPay", payment), Code::Storage);
    tamper("DROP TRIGGER full");
    EXPECT_EQ(ann.send("NorvPay", payment)["points"].toInt(), 300);

    // Cuts the saved state to 100 characters while the gateway runs. Login must report it and not
    // write a fresh account over what is left.
    tamper("UPDATE accounts SET state = substr(state, 1, 100)");
    const std::string damaged = savedBytes();
    EXPECT_EQ(ann.refusal("Login"), Code::Storage);
    EXPECT_TRUE(savedBytes() == damaged);
}

TEST_F(Server, TheLoneGatewaySaysWhichSecretsToSet) {
    const GatewayProcess process(folder.path(),
                                 {"-uTAVRENN_LOG_SALT", "TAVRENN_SIGNING_KEY=test key"});
    EXPECT_NE(process.firstLine.find("TAVRENN_LOG_SALT"), std::string::npos) << process.firstLine;
}

TEST_F(Server, BeingKilledLosesNoAnsweredCommand) {
    // Writing to a connection whose other end was killed raises SIGPIPE, which by default would
    // end the test program.
    std::signal(SIGPIPE, SIG_IGN);
    const Process::Words secrets{"TAVRENN_SIGNING_KEY=test key", "TAVRENN_LOG_SALT=test salt"};
    std::atomic<int> answered = 0;
    {
        const GatewayProcess process(folder.path(), secrets);
        Client ann = clientAt(process.port());
        ann.start();
        // Kills the process once 20 payments have been answered, while more are being sent. The
        // thread is declared after the process, so it is joined first; its destructor also
        // requests a stop, which ends the wait if the payments fail early.
        const std::jthread killer([&](const std::stop_token& stop) {
            while (answered < 20 && !stop.stop_requested()) {
                std::this_thread::yield();
            }
            process.kill();
        });
        // Each token must be new, because a used one is not credited again. The loop ends when the
        // killed gateway no longer replies.
        const auto nextToken = [&] { return "coin_id_300:" + std::to_string(answered); };
        while (ann.exchange("NorvPay", {{"token", nextToken()}})["status"].toBool()) {
            ++answered;
        }
    }
    ASSERT_GE(answered, 20);

    const GatewayProcess restarted(folder.path(), secrets);
    // Each token pays 300, so the saved total tells how many payments survived.
    const int credited = clientAt(restarted.port()).start()["payNum"].toInt() / 300;
    // One more may have been saved without its reply getting out.
    EXPECT_TRUE(credited == answered || credited == answered + 1) << credited << " of " << answered;
}

} // namespace
} // namespace tavrenn::test
