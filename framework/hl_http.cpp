/*
 * Builds a request as bytes, pushes it through a non-blocking socket and parses the reply in small
 * steps. Each DoProcessing call first settles the name look-up, then polls the socket, sends what
 * it will take and reads once; new bytes gather in mInBuf, which ParseMore drains as header lines
 * first and as body afterwards. The socket's status steers everything: the client reads only while
 * it is connected, and a complete body disconnects it, which is what makes IsDone true. IsDone
 * also holds after a failure, so IsComplete must be asked whether the body is whole.
 */
#include "framework/hl_http.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "platform/sys_tcp.h"

// ------------------------------------------------------------------ socket

bool QuorlSocket::StartupNetworking(bool) { return true; }

QuorlSocket::QuorlSocket(unsigned short port, bool listen)
{
	mWinSocket = SYS_TcpSocket();
	if (mWinSocket < 0) {
		socketStatus = quorlstatus_Error;
		return;
	}
	// Failing to set this option is only printed; the socket is still used. A failed bind or
	// listen, in contrast, leaves it in the error status.
	if (!SYS_TcpNoDelay(mWinSocket))
		std::printf("-----------------------Could not set TCP_NODELAY on port %d-------------\n", port);
	if (!SYS_TcpBind(mWinSocket, port)) {
		socketStatus = quorlstatus_Error;
		return;
	}
	SYS_TcpNonBlocking(mWinSocket);
	if (listen) {
		mIsAServer = true;
		if (!SYS_TcpListen(mWinSocket)) {
			std::printf("Could not enable listening!");
			socketStatus = quorlstatus_Error;
		}
	}
}

QuorlSocket::~QuorlSocket() { SYS_TcpClose(mWinSocket); }

int QuorlSocket::LocalPort() const { return mWinSocket < 0 ? -1 : SYS_TcpLocalPort(mWinSocket); }

// Moves the status on by polling with no wait. A listening socket goes from ready to connecting
// once something can be read from it, and an outgoing one leaves connecting once the system
// reports the attempt's result.
Quorl_Status QuorlSocket::GetStatus()
{
	if (mWinSocket < 0) return socketStatus;
	int readable, writable, failed;
	if (mIsAServer && socketStatus == quorlstatus_Ready) {
		int r = SYS_TcpPoll(mWinSocket, 0, &readable, &writable, &failed);
		if (r < 0) socketStatus = quorlstatus_Error;
		else if (r > 0) socketStatus = readable ? quorlstatus_Connecting : quorlstatus_Disconnected;
		return socketStatus;
	}
	if (socketStatus != quorlstatus_Connecting) return socketStatus;
	int r = SYS_TcpPoll(mWinSocket, 1, &readable, &writable, &failed);
	// A failed attempt can be reported as writable too, so writable alone does not count as
	// connected.
	if (r < 0) socketStatus = quorlstatus_Error;
	else if (r > 0 && (writable || failed))
		socketStatus = (writable && !failed) ? quorlstatus_Connected : quorlstatus_Disconnected;
	return socketStatus;
}

void QuorlSocket::Connect(unsigned long address, unsigned short port)
{
	socketStatus = quorlstatus_Connecting;
	if (mWinSocket < 0) {
		socketStatus = quorlstatus_Error;
		return;
	}
	int r = SYS_TcpConnect(mWinSocket, (uint32_t)address, port);
	// Would-block is the usual answer of a non-blocking connect: the status stays connecting and
	// GetStatus finds the result later.
	if (r == SYS_TCP_OK) socketStatus = quorlstatus_Connected;
	else if (r != SYS_TCP_WOULD_BLOCK) socketStatus = quorlstatus_Error;
}

long QuorlSocket::ReadData(void* buffer, long size)
{
	int err = SYS_TCP_OTHER;
	long n = SYS_TcpRecv(mWinSocket, buffer, size, &err);
	if (n > 0) return n;
	// Zero bytes mean that the peer has closed its side. Before Release this gives 0, as if
	// nothing had come, but mReceivedRelease remembers it; after Release both sides are finished
	// and the connection is over.
	if (n == 0) {
		mReceivedRelease = true;
		if (!mSentRelease) return 0;
		socketStatus = quorlstatus_Disconnected;
		return -1;
	}
	switch (err) {
	case SYS_TCP_WOULD_BLOCK: return 0;
	case SYS_TCP_ABORTED:
	case SYS_TCP_RESET:
	case SYS_TCP_NOT_CONNECTED:
	case SYS_TCP_TIMED_OUT: socketStatus = quorlstatus_Disconnected; return -1;
	default: socketStatus = quorlstatus_Error; return -1;
	}
}

long QuorlSocket::WriteData(const void* data, long length)
{
	int err = SYS_TCP_OTHER;
	long n = SYS_TcpSend(mWinSocket, data, length, &err);
	if (n >= 0) return n;
	switch (err) {
	// A full send buffer is no failure: 0 tells the caller to keep its bytes and offer them again.
	case SYS_TCP_WOULD_BLOCK: return 0;
	case SYS_TCP_ABORTED:
	case SYS_TCP_RESET:
	case SYS_TCP_NOT_CONNECTED:
	case SYS_TCP_TIMED_OUT:
	case SYS_TCP_SHUT_DOWN: socketStatus = quorlstatus_Disconnected; return -1;
	default: socketStatus = quorlstatus_Error; return -1;
	}
}

void QuorlSocket::Disconnect()
{
	SYS_TcpShutdownSend(mWinSocket);
	socketStatus = quorlstatus_Disconnected;
}

// Unlike Disconnect, this leaves the status connected, so the reply can still be read after the
// request has gone out.
void QuorlSocket::Release()
{
	if (!SYS_TcpShutdownSend(mWinSocket)) socketStatus = quorlstatus_Error;
	mSentRelease = true;
}

// A host name makes this wait for the name server, which is why HTTPClient uses the look-up worker
// instead.
unsigned long QuorlSocket::LookupAddress(const char* name)
{
	uint32_t a = SYS_TcpDottedAddress(name);
	return a ? a : SYS_TcpLookupWait(name);
}

// ------------------------------------------------------------------ client

bool HTTP_NoCase::operator()(const std::string& a, const std::string& b) const
{
	// The casts to unsigned char are needed because tolower is undefined for negative values,
	// which a plain char above 127 may have.
	return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
		return std::tolower((unsigned char)x) < std::tolower((unsigned char)y);
	});
}

static std::string HTTP_lower(std::string v)
{
	std::transform(v.begin(), v.end(), v.begin(), [](unsigned char c) { return (char)std::tolower(c); });
	return v;
}

HTTPClient::HTTPClient(const char* host, unsigned short port, const char* path, bool post,
                       const std::map<std::string, std::string>& fields, const char* data, int length,
                       const char* dest_file)
    : mFields(fields.begin(), fields.end()), mDestFileName(dest_file ? dest_file : ""), mPort(port)
{
	std::string req = std::string(post ? "POST " : "GET ") + (path ? path : "") + " HTTP/1.1\r\n";
	for (const auto& f : fields) req += f.first + ": " + f.second + "\r\n";
	// Any data pointer gives a length field, even for an empty body; a negative length is
	// announced as 0 and sends nothing.
	if (data) req += "Content-Length: " + std::to_string(std::max(length, 0)) + "\r\n";
	req += "\r\n";
	mOutBuf.assign(req.begin(), req.end());
	if (data && length > 0) mOutBuf.insert(mOutBuf.end(), data, data + length);

	// A dotted address connects at once; a name is looked up on a worker so no frame waits
	// for a name server. Until it answers the client counts as connecting.
	uint32_t a = SYS_TcpDottedAddress(host);
	if (a) StartConnection(a);
	else if (host && *host) {
		// The response number is -1 while no status line has been read. With no host at all it
		// stays 0 and there is neither look-up nor socket, so IsDone is true from the start.
		mLookup = SYS_TcpLookupStart(host);
		mResponseNum = -1;
	}
}

HTTPClient::~HTTPClient()
{
	if (mDestFile) std::fclose(mDestFile);
	delete mSocket;
	SYS_TcpLookupFree(mLookup);
}

void HTTPClient::StartConnection(uint32_t address)
{
	mResponseNum = -1;
	mSocket = new QuorlSocket(0, false);
	mSocket->Connect(address, mPort);
}

// The look-up is tested before the socket because no socket exists until it has answered. Done
// means only that the connection has ended, not that the whole body came.
HTTPClient_Status HTTPClient::GetStatus()
{
	if (mLookup) return httpstatus_Connecting;
	if (!mSocket || mAbandoned) return httpstatus_Error;
	switch (mSocket->GetStatus()) {
	case quorlstatus_Connecting: return httpstatus_Connecting;
	case quorlstatus_Error: return httpstatus_Error;
	case quorlstatus_Disconnected: return httpstatus_Done;
	default: break;
	}
	if (!mOutBuf.empty()) return httpstatus_Requesting;
	return mGotWholeHeader ? httpstatus_ReceivingPayload : httpstatus_ReceivingHeaders;
}

float HTTPClient::GetPercentDone() const
{
	if (mIncomingLength < 0) return -1.0f;
	if (mIncomingLength == 0) return 100.0f;
	return (float)mReceivedPayload * 100.0f / (float)mIncomingLength;
}

bool HTTPClient::IsDone()
{
	if (mLookup) return false;
	if (!mSocket || mAbandoned) return true;
	Quorl_Status s = mSocket->GetStatus();
	return s == quorlstatus_Disconnected || s == quorlstatus_Error;
}

bool HTTPClient::IsComplete() const
{
	if (mAbandoned || !mGotWholeHeader) return false;
	if (mChunked) return mChunkState == 4;
	// Body bytes are either already written to the file and counted, or still held in mInBuf, so
	// the sum is right for both destinations.
	if (mIncomingLength >= 0) return mReceivedPayload + (long)mInBuf.size() >= mIncomingLength;
	return mSocket && mSocket->mReceivedRelease;
}

// The reason is kept as a pointer, so it must outlive the client; the callers pass literals. The
// file pointer is cleared so that the destructor does not close it twice, and what was written
// stays on disk.
void HTTPClient::Abandon(const char* reason)
{
	mAbandoned = true;
	mAbandonReason = reason;
	if (mDestFile) std::fclose(mDestFile);
	mDestFile = nullptr;
	if (mSocket) mSocket->Disconnect();
}

void HTTPClient::DoProcessing()
{
	if (mLookup) {
		uint32_t a;
		if (!SYS_TcpLookupDone(mLookup, &a)) return;
		SYS_TcpLookupFree(mLookup);
		mLookup = nullptr;
		if (!a) {
			mResponseNum = 0;  // the name did not resolve: done, without a socket
			return;
		}
		StartConnection(a);
	}
	if (!mSocket || mAbandoned) return;
	Quorl_Status s = mSocket->GetStatus();
	// A body that completes disconnects the socket with the file still open. It is closed here on
	// the next step, or by the destructor, and until then its last bytes may still be buffered.
	if ((s == quorlstatus_Disconnected || s == quorlstatus_Error) && mDestFile) {
		std::fclose(mDestFile);
		mDestFile = nullptr;
	}
	if (s != quorlstatus_Connected) return;
	mWasConnected = true;
	if (!mOutBuf.empty()) {
		long sent = mSocket->WriteData(mOutBuf.data(), (long)mOutBuf.size());
		if (sent > 0) {
			// The socket may take only part of the request; the rest stays at the front for the
			// next step.
			mOutBuf.erase(mOutBuf.begin(), mOutBuf.begin() + sent);
			mSentBytes += sent;
		}
		// Released only when the last request byte is out, since this shuts the sending side. From
		// then on ReadData reports the server's close as the end of the connection.
		if (mOutBuf.empty()) mSocket->Release();
	}
	unsigned char buf[1024];
	long got = mSocket->ReadData(buf, sizeof buf);
	if (got < 1) {
		// The server's close ends the transfer: the file is closed now, with what it holds.
		if (mSocket->socketStatus != quorlstatus_Connected && mDestFile) {
			std::fclose(mDestFile);
			mDestFile = nullptr;
		}
		return;
	}
	mReplyBytes += got;
	// Checked before the bytes are stored, so memory stays bounded. The count covers header and
	// chunk framing as well as the body: 8 x 1024 x 1024 = 8388608 bytes at most.
	if (mReplyBytes > HTTP_MAX_REPLY) {
		Abandon(HTTP_TOO_LARGE);
		return;
	}
	mInBuf.insert(mInBuf.end(), buf, buf + got);
	ParseMore();
}

void HTTPClient::ParseHeaderLines()
{
	while (!mGotWholeHeader) {
		static const unsigned char crlf[2] = {'\r', '\n'};
		auto it = std::search(mInBuf.begin(), mInBuf.end(), crlf, crlf + 2);
		// No full line yet: the partial one stays in mInBuf, so a line end split between two reads
		// is found after the next.
		if (it == mInBuf.end()) return;
		if (it == mInBuf.begin()) {
			mInBuf.erase(mInBuf.begin(), mInBuf.begin() + 2);
			if (mResponseNum < 200) continue;  // an interim reply: its status line and fields follow
			mGotWholeHeader = true;
			// Opened only once the final header has ended, so a failed look-up or connection
			// leaves an existing file as it was. The status code is not looked at: the body of an
			// error reply is written too.
			if (!mDestFileName.empty()) mDestFile = std::fopen(mDestFileName.c_str(), "wb");
			auto len = mFields.find("Content-Length");
			if (len != mFields.end()) {
				char* end = nullptr;
				long v = std::strtol(len->second.c_str(), &end, 10);
				// Text without a number, or a negative one, leaves -1, and the body then lasts
				// until the server closes. The upper limit also keeps the value within an int; a
				// larger one abandons the reply before any body is taken.
				if (end != len->second.c_str() && v >= 0 && v <= HTTP_MAX_REPLY) mIncomingLength = (int)v;
				else if (v > HTTP_MAX_REPLY) Abandon(HTTP_TOO_LARGE);
			}
			if (mSawChunked) {
				mChunked = true;
				mIncomingLength = -1;  // a length beside chunking does not count
			}
			return;
		}
		std::string line(mInBuf.begin(), it);
		mInBuf.erase(mInBuf.begin(), it + 2);
		if (line.compare(0, 5, "HTTP/") == 0) {
			// "HTTP/1.1 200 OK": the code in characters 9 to 11, the phrase from 13 on. A
			// shorter line keeps what it has: no code without three digits there.
			if (line.size() >= 12 && std::isdigit((unsigned char)line[9]) && std::isdigit((unsigned char)line[10]) &&
			    std::isdigit((unsigned char)line[11]))
				mResponseNum = std::stoi(line.substr(9, 3));
			mResponseName = line.size() > 13 ? line.substr(13) : "";
		} else {
			// "Name: value", the space optional as servers differ; the first of a name wins,
			// except that chunking named by any of them is always decoded, never kept raw.
			size_t c = line.find(':');
			if (c == std::string::npos || c == 0) continue;
			size_t v = line.find_first_not_of(" \t", c + 1);
			std::string key = line.substr(0, c), value = v == std::string::npos ? "" : line.substr(v);
			if (HTTP_lower(key) == "transfer-encoding" && HTTP_lower(value).find("chunked") != std::string::npos)
				mSawChunked = true;
			mFields.emplace(key, value);
		}
	}
}

void HTTPClient::WriteBody(const unsigned char* p, size_t n)
{
	if (!n) return;
	mReceivedPayload += (int)n;
	if (mDestFile) std::fwrite(p, 1, n, mDestFile);
}

void HTTPClient::TakeBody()
{
	// With a length of 100, 90 bytes written and 25 waiting, 115 reaches 100: the buffer is cut to
	// 10 and the connection ended without waiting for the server. A length of 0 ends it at once.
	if (mIncomingLength >= 0 && (long)mInBuf.size() + mReceivedPayload >= mIncomingLength) {
		mInBuf.resize((size_t)(mIncomingLength - mReceivedPayload));  // nothing past the body
		mSocket->Disconnect();
	}
	// Without a file the bytes stay in mInBuf, which is what Body returns for a reply that is not
	// chunked.
	if (mDestFile && !mInBuf.empty()) {
		WriteBody(mInBuf.data(), mInBuf.size());
		mInBuf.clear();
	}
}

// Chunked bodies are decoded as they arrive: a hexadecimal size line, that many bytes and a
// line end, until a size of 0 and the trailer's empty line. A malformed chunk abandons the reply.
void HTTPClient::TakeChunks()
{
	// For "5", "hello", "0" and an empty line, each ended by CRLF, the state runs 0, 1, 2, 0, 3, 4
	// and out receives "hello". State and mChunkLeft are members, so decoding resumes wherever a
	// read stopped.
	std::vector<unsigned char> out;
	size_t pos = 0;
	while (mChunkState != 4) {
		if (mChunkState == 1) {
			// A chunk may span many reads: take what is here, and leave the loop while some of it
			// is still to come.
			size_t n = (size_t)std::min<long>(mChunkLeft, (long)(mInBuf.size() - pos));
			out.insert(out.end(), mInBuf.begin() + pos, mInBuf.begin() + pos + n);
			pos += n;
			mChunkLeft -= (long)n;
			if (mChunkLeft > 0) break;
			mChunkState = 2;
			continue;
		}
		auto b = mInBuf.begin() + pos;
		static const unsigned char crlf[2] = {'\r', '\n'};
		auto it = std::search(b, mInBuf.end(), crlf, crlf + 2);
		if (it == mInBuf.end()) {
			if (mInBuf.size() - pos > 1024) Abandon("malformed chunk");  // no size line is that long
			break;
		}
		std::string line(b, it);
		pos = (size_t)(it - mInBuf.begin()) + 2;
		if (mChunkState == 2) {
			if (!line.empty()) {
				Abandon("malformed chunk");
				return;
			}
			mChunkState = 0;
		} else if (mChunkState == 0) {
			char* end = nullptr;
			long v = std::strtol(line.c_str(), &end, 16);
			// The size may be followed by an extension after ';' or a space: "1A;x" is 26 bytes.
			// Other trailing text is malformed.
			if (end == line.c_str() || v < 0 || (*end && *end != ';' && *end != ' ')) {
				Abandon("malformed chunk");
				return;
			}
			if (v > HTTP_MAX_REPLY) {
				Abandon(HTTP_TOO_LARGE);
				return;
			}
			mChunkLeft = v;
			mChunkState = v == 0 ? 3 : 1;
		} else if (mChunkState == 3 && line.empty()) {
			mChunkState = 4;
		}
	}
	// Removes only what was decoded; an unfinished line stays for the next read.
	mInBuf.erase(mInBuf.begin(), mInBuf.begin() + (long)std::min(pos, mInBuf.size()));
	if (mDestFile) WriteBody(out.data(), out.size());
	else {
		mReceivedPayload += (int)out.size();
		mBody.insert(mBody.end(), out.begin(), out.end());
	}
	if (mChunkState == 4) mSocket->Disconnect();
}

void HTTPClient::ParseMore()
{
	if (!mGotWholeHeader) ParseHeaderLines();
	// Checked again because the header may have just ended, or may have announced a length that
	// abandoned the reply.
	if (!mGotWholeHeader || mAbandoned) return;
	// Body bytes that came in the same read as the header's end go through body mode now.
	if (mChunked) TakeChunks();
	else TakeBody();
}
