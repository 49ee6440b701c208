// A small HTTP/1.1 client that downloads one file while the simulator keeps running, over a
// thin non-blocking TCP socket. Nothing here waits: the owner makes an HTTPClient, calls
// DoProcessing from the frame loop until IsDone, reads the status code and deletes it.
#pragma once
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

struct SYS_TcpLookup;

enum Quorl_Status : unsigned char {
	quorlstatus_Ready = 1,
	quorlstatus_Connecting = 2,
	quorlstatus_Connected = 3,
	quorlstatus_Disconnected = 4,
	quorlstatus_Error = 5
};

struct ConnectionData {
	uint32_t localIP = 0;
	uint16_t localPort = 0;
	uint32_t remoteIP = 0;
	uint16_t remotePort = 0;
};

class QuorlSocket {
public:
	static bool StartupNetworking(bool unused);  // nothing to start here: true
	QuorlSocket(unsigned short port, bool listen);
	virtual ~QuorlSocket();
	Quorl_Status GetStatus();                                  // polls, never waits
	void Connect(unsigned long address, unsigned short port);  // address in network order
	long ReadData(void* buffer, long size);      // > 0 bytes, 0 nothing there, -1 over or failed
	long WriteData(const void* data, long length);  // >= 0 bytes sent, -1 over or failed
	void Disconnect();                           // shuts the sending side, connection over
	void Release();                              // shuts the sending side, this side is done
	static unsigned long LookupAddress(const char* name);  // dotted text or host name; 0: none
	int LocalPort() const;                       // the bound port, -1 when unknown

	int mWinSocket = -1;
	ConnectionData dataStruct;
	Quorl_Status socketStatus = quorlstatus_Ready;
	bool mReceivedRelease = false;
	bool mSentRelease = false;
	bool mIsAServer = false;
};

enum HTTPClient_Status {
	httpstatus_Connecting = 0,
	httpstatus_Requesting = 1,
	httpstatus_ReceivingHeaders = 2,
	httpstatus_ReceivingPayload = 3,
	httpstatus_Done = 4,
	httpstatus_Error = 5
};

// A reply larger than this (header and body) is abandoned, with this reason.
#define HTTP_MAX_REPLY (8L * 1024 * 1024)
#define HTTP_TOO_LARGE "reply too large"

// Header field names compare without regard to case, as servers and proxies spell them
// either way.
struct HTTP_NoCase {
	bool operator()(const std::string& a, const std::string& b) const;
};

class HTTPClient {
public:
	HTTPClient(const char* host, unsigned short port, const char* path, bool post,
	           const std::map<std::string, std::string>& fields, const char* data, int length,
	           const char* dest_file);
	~HTTPClient();
	HTTPClient_Status GetStatus();
	float GetPercentDone() const;  // -1 until a body length is announced
	bool IsDone();
	int GetResponseNum() const { return mResponseNum; }
	std::string GetResponseName() const { return mResponseName; }
	void DoProcessing();           // one polling step: one send, one read of at most 1024 bytes
	// The whole body has arrived: the announced length, the last chunk, or (without either)
	// the server's close; never for an abandoned reply.
	bool IsComplete() const;
	bool WasAbandoned() const { return mAbandoned; }
	const char* AbandonReason() const { return mAbandonReason; }  // why it was abandoned, or ""
	bool WasConnected() const { return mWasConnected; }  // the connection was made at some point
	long BytesReceived() const { return mReplyBytes; }
	// Bytes sent and received so far: an owner that sees it stand still knows the transfer stalled.
	long BytesMoved() const { return mSentBytes + mReplyBytes; }
	// The body received so far when there is no destination file.
	const std::vector<unsigned char>& Body() const { return mChunked ? mBody : mInBuf; }

private:
	void ParseMore();
	void ParseHeaderLines();
	void TakeBody();
	void TakeChunks();
	void WriteBody(const unsigned char* p, size_t n);
	void Abandon(const char* reason);
	void StartConnection(uint32_t address);

	QuorlSocket* mSocket = nullptr;
	std::vector<unsigned char> mOutBuf;
	std::vector<unsigned char> mInBuf;
	bool mGotWholeHeader = false;
	int mResponseNum = 0;
	std::string mResponseName;
	std::map<std::string, std::string, HTTP_NoCase> mFields;
	FILE* mDestFile = nullptr;
	std::string mDestFileName;
	int mIncomingLength = -1;
	int mReceivedPayload = 0;

	// Name look-up on its own thread, the port to connect to when it answers.
	SYS_TcpLookup* mLookup = nullptr;
	unsigned short mPort = 0;
	bool mAbandoned = false;   // too large or malformed: dropped, the file closed
	const char* mAbandonReason = "";
	bool mWasConnected = false;
	long mReplyBytes = 0;      // every byte received
	long mSentBytes = 0;       // every request byte sent
	bool mChunked = false;     // "Transfer-Encoding: chunked"
	bool mSawChunked = false;  // some Transfer-Encoding field of the reply names chunking
	int mChunkState = 0;       // 0 size line, 1 data, 2 CRLF after data, 3 trailers, 4 done
	long mChunkLeft = 0;
	std::vector<unsigned char> mBody;  // a decoded chunked body kept without a destination
};
