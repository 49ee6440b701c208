// The download client against a small server on loopback that answers with set pieces.
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include "framework/hl_http.h"
#include "tests/support/loop_http_server.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using vl_test::LoopServer;

// Polls the client as the frame loop would until it is done (bounded so a fault cannot hang).
static void poll_until_done(HTTPClient& c)
{
	for (int i = 0; i < 200000 && !c.IsDone(); i++) {
		c.DoProcessing();
		if (i % 16 == 0) std::this_thread::sleep_for(200us);
	}
	c.DoProcessing();  // closes the file after the end, as the next frame would
}

static std::string read_file(const fs::path& p)
{
	std::ifstream f(p, std::ios::binary);
	return std::string(std::istreambuf_iterator<char>(f), {});
}

class Http : public ::testing::Test {
protected:
	void SetUp() override
	{
		dest_ = fs::path(::testing::TempDir()) / ("vl_http_dest_" + std::to_string(::getpid()) + ".bin");
	}
	void TearDown() override { fs::remove(dest_); }
	fs::path dest_;
};

TEST_F(Http, RequestsAreExactlyTheLineTheFieldsAndTheData)
{
	struct Case {
		bool post;
		std::map<std::string, std::string> fields;
		const char* data;
		int length;
		std::string expected;
	} cases[] = {
	    {false, {{"Host", "h"}}, nullptr, 0, "GET /wx/METAR.wxd HTTP/1.1\r\nHost: h\r\n\r\n"},
	    {true, {{"Host", "h"}, {"Accept", "*/*"}}, "a=1&b", 5,
	     "POST /wx/METAR.wxd HTTP/1.1\r\nAccept: */*\r\nHost: h\r\nContent-Length: 5\r\n\r\na=1&b"},
	};
	for (const auto& k : cases) {
		LoopServer s({"HTTP/1.1 204 No Content\r\n\r\n"});
		HTTPClient c("127.0.0.1", s.port, "/wx/METAR.wxd", k.post, k.fields, k.data, k.length, nullptr);
		poll_until_done(c);
		EXPECT_EQ(s.request(), k.expected);
		EXPECT_EQ(c.GetResponseNum(), 204);
		EXPECT_EQ(c.GetResponseName(), "No Content");
	}
}

TEST_F(Http, RepliesAreParsedWhateverWayTheirBytesArrive)
{
	const std::string ok = "HTTP/1.1 200 OK\r\n";
	struct Case {
		const char* what;
		std::vector<std::string> pieces;
		int code;
		std::string body;
		bool complete;
		float percent;
	} cases[] = {
	    {"interim reply first", {"HTTP/1.1 100 Continue\r\n\r\n", ok + "Content-Length: 5\r\n\r\nhello"}, 200, "hello", true, 100},
	    {"header split across reads", {"HTTP/1.1 200 O", "K\r\nContent-Le", "ngth: 3\r\n", "\r", "\nabc"}, 200, "abc", true, 100},
	    {"two lengths, the first counts", {ok + "Content-Length: 3\r\nContent-Length: 10\r\n\r\nabcdefghij"}, 200, "abc", true, 100},
	    {"field names in any case", {ok + "content-LENGTH: 3\r\n\r\nabc"}, 200, "abc", true, 100},
	    {"header and body in one read, then close", {ok + "\r\nthe whole body"}, 200, "the whole body", true, -1},
	    {"not modified", {"HTTP/1.1 304 Not Modified\r\n\r\n"}, 304, "", true, -1},
	    {"a body cut short", {ok + "Content-Length: 10\r\n\r\nabc"}, 200, "abc", false, 30},
	    {"chunked, decoded", {ok + "Transfer-Encoding: chunked\r\n\r\n4\r\nWe", "at\r\n5;x=1\r\nher!!\r\n0\r\n\r\n"}, 200, "Weather!!", true, -1},
	    // However the chunking is named, the chunks are decoded, never kept raw.
	    {"chunked, named in lower case", {ok + "transfer-encoding: chunked\r\n\r\n3\r\nabc\r\n0\r\n\r\n"}, 200, "abc", true, -1},
	    {"chunked, without a space", {ok + "Transfer-Encoding:chunked\r\n\r\n3\r\nabc\r\n0\r\n\r\n"}, 200, "abc", true, -1},
	    {"chunked, in capitals after a tab", {ok + "TRANSFER-ENCODING:\tCHUNKED\r\n\r\n3\r\nabc\r\n0\r\n\r\n"}, 200, "abc", true, -1},
	    {"chunked, named by a second field", {ok + "Transfer-Encoding: identity\r\ntransfer-encoding: chunked\r\n\r\n3\r\nabc\r\n0\r\n\r\n"}, 200, "abc", true, -1},
	    {"chunked, cut short", {ok + "Transfer-Encoding: chunked\r\n\r\n9\r\nabc"}, 200, "abc", false, -1},
	    {"chunked, malformed", {ok + "Transfer-Encoding: chunked\r\n\r\nzz\r\nabc\r\n"}, 200, "", false, -1},
	    {"status line without a phrase", {"HTTP/1.1 204\r\n\r\n"}, 204, "", true, -1},
	    {"status line cut before its code", {"HTTP/1.1 20\r\n\r\n"}, -1, "", false, -1},
	};
	for (const auto& k : cases) {
		LoopServer s(k.pieces);
		HTTPClient c("127.0.0.1", s.port, "/", false, {{"Host", "127.0.0.1"}}, nullptr, 0, dest_.c_str());
		EXPECT_EQ(c.GetPercentDone(), -1.0f) << k.what;
		poll_until_done(c);
		EXPECT_EQ(c.GetResponseNum(), k.code) << k.what;
		EXPECT_EQ(c.IsComplete(), k.complete) << k.what;
		EXPECT_FLOAT_EQ(c.GetPercentDone(), k.percent) << k.what;
		if (k.code >= 200) {
			EXPECT_EQ(read_file(dest_), k.body) << k.what;
		}
		fs::remove(dest_);
	}
}

TEST_F(Http, WithoutADestinationTheBodyIsKept)
{
	for (bool chunked : {false, true}) {
		LoopServer s({chunked ? "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n0\r\n\r\n"
		                      : "HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\nabc"});
		HTTPClient c("127.0.0.1", s.port, "/", false, {}, nullptr, 0, nullptr);
		poll_until_done(c);
		EXPECT_TRUE(c.IsComplete()) << chunked;
		EXPECT_EQ(std::string(c.Body().begin(), c.Body().end()), "abc") << chunked;
	}
}

TEST_F(Http, OversizedRepliesAreAbandoned)
{
	// One announcing too much, one streaming past the limit without announcing anything.
	std::string big(HTTP_MAX_REPLY + 4096, 'x');
	for (const std::vector<std::string>& pieces :
	     {std::vector<std::string>{"HTTP/1.1 200 OK\r\nContent-Length: 9000000\r\n\r\nxx"},
	      std::vector<std::string>{"HTTP/1.1 200 OK\r\n\r\n", big}}) {
		LoopServer s(pieces, false);
		HTTPClient c("127.0.0.1", s.port, "/", false, {}, nullptr, 0, dest_.c_str());
		// Reads go as fast as the server writes; pauses now and then let a busy machine's server
		// thread catch up (the bound only keeps a fault from hanging the test).
		for (int i = 0; i < 5000000 && !c.IsDone(); i++) {
			c.DoProcessing();
			if (i % 32 == 31) std::this_thread::sleep_for(50us);
		}
		EXPECT_TRUE(c.IsDone());
		EXPECT_TRUE(c.WasAbandoned());
		EXPECT_FALSE(c.IsComplete());
		EXPECT_EQ(c.GetStatus(), httpstatus_Error);
		EXPECT_LE(fs::exists(dest_) ? fs::file_size(dest_) : 0, (uintmax_t)HTTP_MAX_REPLY);
		fs::remove(dest_);
	}
}

TEST_F(Http, FailuresEndTheClientWithoutAReply)
{
	HTTPClient refused("127.0.0.1", vl_test::closed_port(), "/", false, {}, nullptr, 0, dest_.c_str());
	poll_until_done(refused);
	EXPECT_TRUE(refused.IsDone());
	EXPECT_EQ(refused.GetResponseNum(), -1);
	EXPECT_FALSE(refused.IsComplete());
	EXPECT_FALSE(fs::exists(dest_));

	// The look-up runs beside the frames: polling goes on while it is out, and a name that does
	// not resolve leaves a client that is done, in error, with no status code.
	HTTPClient nowhere("no-such-host.invalid", 80, "/", false, {}, nullptr, 0, dest_.c_str());
	int polls = 0;
	while (!nowhere.IsDone() && polls < 2000000) {
		nowhere.DoProcessing();
		polls++;
		if (polls % 64 == 0) std::this_thread::sleep_for(1ms);
	}
	EXPECT_TRUE(nowhere.IsDone());
	EXPECT_EQ(nowhere.GetStatus(), httpstatus_Error);
	EXPECT_EQ(nowhere.GetResponseNum(), 0);
}
