// Movie writer over FFmpeg: a QuickTime-format container (.mov) with one MJPEG video track
// whose media time scale is 600, the unit every frame duration is given in.
#include "platform/sys_movie.h"

#include <cerrno>
#include <cstdio>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <dlfcn.h>

// FFmpeg is loaded when a movie is first asked for: its codec libraries bring in over a hundred
// others, and every program would otherwise pay for loading them at start, movie or not.
enum { MOVIE_LIB_UTIL, MOVIE_LIB_CODEC, MOVIE_LIB_FORMAT, MOVIE_LIB_SCALE, MOVIE_LIBS };

#define MOVIE_STR2(x) #x
#define MOVIE_STR(x) MOVIE_STR2(x)
// The libraries by the major versions of the headers this file was built against.
static const char* const movie_lib_names[MOVIE_LIBS] = {
    "libavutil.so." MOVIE_STR(LIBAVUTIL_VERSION_MAJOR),
    "libavcodec.so." MOVIE_STR(LIBAVCODEC_VERSION_MAJOR),
    "libavformat.so." MOVIE_STR(LIBAVFORMAT_VERSION_MAJOR),
    "libswscale.so." MOVIE_STR(LIBSWSCALE_VERSION_MAJOR),
};

#define MOVIE_AV_CALLS(X) \
	X(MOVIE_LIB_UTIL, av_dict_free) \
	X(MOVIE_LIB_UTIL, av_dict_set) \
	X(MOVIE_LIB_UTIL, av_frame_alloc) \
	X(MOVIE_LIB_UTIL, av_frame_free) \
	X(MOVIE_LIB_UTIL, av_frame_get_buffer) \
	X(MOVIE_LIB_UTIL, av_frame_make_writable) \
	X(MOVIE_LIB_FORMAT, av_guess_format) \
	X(MOVIE_LIB_UTIL, av_log_set_level) \
	X(MOVIE_LIB_CODEC, av_packet_alloc) \
	X(MOVIE_LIB_CODEC, av_packet_free) \
	X(MOVIE_LIB_CODEC, av_packet_rescale_ts) \
	X(MOVIE_LIB_CODEC, av_packet_unref) \
	X(MOVIE_LIB_FORMAT, av_write_frame) \
	X(MOVIE_LIB_FORMAT, av_write_trailer) \
	X(MOVIE_LIB_CODEC, avcodec_alloc_context3) \
	X(MOVIE_LIB_CODEC, avcodec_find_encoder) \
	X(MOVIE_LIB_CODEC, avcodec_free_context) \
	X(MOVIE_LIB_CODEC, avcodec_open2) \
	X(MOVIE_LIB_CODEC, avcodec_parameters_from_context) \
	X(MOVIE_LIB_CODEC, avcodec_receive_packet) \
	X(MOVIE_LIB_CODEC, avcodec_send_frame) \
	X(MOVIE_LIB_FORMAT, avformat_alloc_output_context2) \
	X(MOVIE_LIB_FORMAT, avformat_free_context) \
	X(MOVIE_LIB_FORMAT, avformat_new_stream) \
	X(MOVIE_LIB_FORMAT, avformat_write_header) \
	X(MOVIE_LIB_FORMAT, avio_closep) \
	X(MOVIE_LIB_FORMAT, avio_open) \
	X(MOVIE_LIB_SCALE, sws_freeContext) \
	X(MOVIE_LIB_SCALE, sws_getCachedContext) \
	X(MOVIE_LIB_SCALE, sws_scale)

// The FFmpeg calls the writer makes, bound by name from the loaded libraries.
struct movie_av_calls {
#define X(lib, name) decltype(&::name) name;
	MOVIE_AV_CALLS(X)
#undef X
};
static movie_av_calls mav;

// Loads the libraries and binds every call once: 1 when all are there, 0 (for good) when not.
static int movie_load()
{
	static int state = -1;
	if (state >= 0) return state;
	state = 0;
	void* libs[MOVIE_LIBS];
	for (int l = 0; l < MOVIE_LIBS; l++)
		if (!(libs[l] = dlopen(movie_lib_names[l], RTLD_NOW | RTLD_LOCAL))) return 0;
#define X(lib, name) \
	if (!(mav.name = (decltype(mav.name))dlsym(libs[lib], #name))) return 0;
	MOVIE_AV_CALLS(X)
#undef X
	// FFmpeg's own messages would go to the terminal on every warning; errors only.
	mav.av_log_set_level(AV_LOG_ERROR);
	state = 1;
	return 1;
}

#define MOVIE_MAX_SIDE 4096  // largest frame side the writer accepts (in or out)

struct sys_movie_s {
	AVFormatContext* oc;
	AVStream* st;
	AVCodecContext* enc;
	AVFrame* frame;     // the movie-sized picture handed to the compressor
	AVPacket* pkt;
	SwsContext* sws;    // kept while the source size and format stay the same
	int64_t next_pts;   // start of the next frame in 1/600 s
	int frames;
	int header_done;
};

int SYS_MovieAvailable()
{
	if (!movie_load()) return 0;
	return mav.avcodec_find_encoder(AV_CODEC_ID_MJPEG) != nullptr &&
	       mav.av_guess_format("mov", nullptr, nullptr) != nullptr;
}

static void movie_free(sys_movie_t* m)
{
	if (!m) return;
	if (m->oc) {
		if (m->oc->pb) mav.avio_closep(&m->oc->pb);
		mav.avformat_free_context(m->oc);
	}
	mav.avcodec_free_context(&m->enc);
	mav.av_frame_free(&m->frame);
	mav.av_packet_free(&m->pkt);
	mav.sws_freeContext(m->sws);
	delete m;
}

// The compressor: baseline JPEG at a fixed normal quality, full-range 4:2:0 samples.
static int movie_open_codec(sys_movie_t* m, int dx, int dy)
{
	const AVCodec* codec = mav.avcodec_find_encoder(AV_CODEC_ID_MJPEG);
	if (!codec) return AVERROR_ENCODER_NOT_FOUND;
	m->enc = mav.avcodec_alloc_context3(codec);
	if (!m->enc) return AVERROR(ENOMEM);
	m->enc->width = dx;
	m->enc->height = dy;
	m->enc->pix_fmt = AV_PIX_FMT_YUVJ420P;
	m->enc->color_range = AVCOL_RANGE_JPEG;
	m->enc->time_base = AVRational{1, SYS_MOVIE_TIME_SCALE};
	m->enc->flags |= AV_CODEC_FLAG_QSCALE;
	m->enc->global_quality = FF_QP2LAMBDA * 3;
	if (m->oc->oformat->flags & AVFMT_GLOBALHEADER) m->enc->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
	int err = mav.avcodec_open2(m->enc, codec, nullptr);
	if (err < 0) return err;

	m->frame = mav.av_frame_alloc();
	m->pkt = mav.av_packet_alloc();
	if (!m->frame || !m->pkt) return AVERROR(ENOMEM);
	m->frame->format = m->enc->pix_fmt;
	m->frame->width = dx;
	m->frame->height = dy;
	m->frame->color_range = AVCOL_RANGE_JPEG;
	return mav.av_frame_get_buffer(m->frame, 0);
}

// The container: one video track; the track and the movie both count time in 1/600 s.
static int movie_open_file(sys_movie_t* m, const char* path)
{
	m->st = mav.avformat_new_stream(m->oc, nullptr);
	if (!m->st) return AVERROR(ENOMEM);
	m->st->time_base = AVRational{1, SYS_MOVIE_TIME_SCALE};
	int err = mav.avcodec_parameters_from_context(m->st->codecpar, m->enc);
	if (err < 0) return err;
	err = mav.avio_open(&m->oc->pb, path, AVIO_FLAG_WRITE);
	if (err < 0) return err;
	AVDictionary* opts = nullptr;
	mav.av_dict_set(&opts, "video_track_timescale", "600", 0);
	mav.av_dict_set(&opts, "movie_timescale", "600", 0);
	err = mav.avformat_write_header(m->oc, &opts);
	mav.av_dict_free(&opts);
	if (err >= 0) m->header_done = 1;
	return err;
}

sys_movie_t* SYS_MovieOpen(const char* path, int dx, int dy, int* err, int* stage)
{
	*err = 0;
	*stage = SYS_MOVIE_FAIL_NONE;
	if (!movie_load()) {
		*err = AVERROR(ENOSYS);
		*stage = SYS_MOVIE_FAIL_CODEC;
		return nullptr;
	}
	if (!path || !path[0] || dx < 1 || dy < 1 || dx > MOVIE_MAX_SIDE || dy > MOVIE_MAX_SIDE) {
		*err = AVERROR(EINVAL);
		*stage = SYS_MOVIE_FAIL_CODEC;
		return nullptr;
	}
	sys_movie_t* m = new sys_movie_s();
	int e = mav.avformat_alloc_output_context2(&m->oc, nullptr, "mov", path);
	if (e < 0 || !m->oc) {
		*err = e < 0 ? e : AVERROR_MUXER_NOT_FOUND;
		*stage = SYS_MOVIE_FAIL_CODEC;
		movie_free(m);
		return nullptr;
	}
	e = movie_open_codec(m, dx, dy);
	if (e < 0) {
		*err = e;
		*stage = SYS_MOVIE_FAIL_CODEC;
		movie_free(m);
		return nullptr;
	}
	e = movie_open_file(m, path);
	if (e < 0) {
		int created = m->oc->pb != nullptr;
		*err = e;
		*stage = SYS_MOVIE_FAIL_FILE;
		movie_free(m);
		if (created) remove(path);  // a header-less file would play nowhere
		return nullptr;
	}
	return m;
}

// Scales the frame into the movie picture; OpenGL's bottom-first rows are read from the last
// row upwards so the movie stands upright.
static int movie_convert(sys_movie_t* m, const unsigned char* pixels, int w, int h, int bytes)
{
	AVPixelFormat src_fmt = bytes == 4 ? AV_PIX_FMT_RGBA : AV_PIX_FMT_RGB24;
	m->sws = mav.sws_getCachedContext(m->sws, w, h, src_fmt, m->enc->width, m->enc->height,
	                              AV_PIX_FMT_YUVJ420P, SWS_BILINEAR, nullptr, nullptr, nullptr);
	if (!m->sws) return AVERROR(EINVAL);
	int row = (w * bytes + 3) & ~3;
	const uint8_t* src[4] = {pixels + (size_t)row * (h - 1), nullptr, nullptr, nullptr};
	const int stride[4] = {-row, 0, 0, 0};
	int err = mav.av_frame_make_writable(m->frame);
	if (err < 0) return err;
	mav.sws_scale(m->sws, src, stride, 0, h, m->frame->data, m->frame->linesize);
	return 0;
}

// Hands the picture to the compressor and writes what it gives back.
static int movie_encode(sys_movie_t* m, int duration, int* stage)
{
	m->frame->pts = m->next_pts;
	int err = mav.avcodec_send_frame(m->enc, m->frame);
	if (err < 0) {
		if (stage) *stage = SYS_MOVIE_FAIL_CODEC;
		return err;
	}
	for (;;) {
		err = mav.avcodec_receive_packet(m->enc, m->pkt);
		if (err == AVERROR(EAGAIN) || err == AVERROR_EOF) return 0;
		if (err < 0) {
			if (stage) *stage = SYS_MOVIE_FAIL_CODEC;
			return err;
		}
		// Every JPEG frame stands alone, so each packet is this frame.
		m->pkt->pts = m->pkt->dts = m->next_pts;
		m->pkt->duration = duration;
		m->pkt->stream_index = m->st->index;
		mav.av_packet_rescale_ts(m->pkt, m->enc->time_base, m->st->time_base);
		err = mav.av_write_frame(m->oc, m->pkt);
		mav.av_packet_unref(m->pkt);
		if (err < 0) {
			if (stage) *stage = SYS_MOVIE_FAIL_FILE;
			return err;
		}
	}
}

int SYS_MovieAddFrame(sys_movie_t* m, const unsigned char* pixels, int w, int h, int bytes,
                      int duration, int* stage)
{
	if (stage) *stage = SYS_MOVIE_FAIL_NONE;
	if (!m || !pixels || w < 1 || h < 1 || w > MOVIE_MAX_SIDE || h > MOVIE_MAX_SIDE ||
	    (bytes != 3 && bytes != 4) || duration < 1) {
		if (stage) *stage = SYS_MOVIE_FAIL_CODEC;
		return AVERROR(EINVAL);
	}
	int err = movie_convert(m, pixels, w, h, bytes);
	if (err < 0) {
		if (stage) *stage = SYS_MOVIE_FAIL_CODEC;
		return err;
	}
	err = movie_encode(m, duration, stage);
	if (err < 0) return err;
	m->next_pts += duration;
	m->frames++;
	return 0;
}

int SYS_MovieClose(sys_movie_t* m)
{
	if (!m) return AVERROR(EINVAL);
	int err = 0;
	if (m->header_done) {
		err = mav.av_write_trailer(m->oc);
		if (err >= 0 && m->oc->pb && m->oc->pb->error < 0) err = m->oc->pb->error;
	}
	if (m->oc && m->oc->pb) {
		int e = mav.avio_closep(&m->oc->pb);
		if (err >= 0 && e < 0) err = e;
	}
	movie_free(m);
	return err < 0 ? err : 0;
}

int SYS_MovieFrames(const sys_movie_t* m)
{
	return m ? m->frames : 0;
}
