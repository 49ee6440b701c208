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

// FFmpeg's own messages would go to the terminal on every warning; errors only.
static void movie_quiet_log()
{
	static int done = 0;
	if (!done) av_log_set_level(AV_LOG_ERROR);
	done = 1;
}

int SYS_MovieAvailable()
{
	movie_quiet_log();
	return avcodec_find_encoder(AV_CODEC_ID_MJPEG) != nullptr &&
	       av_guess_format("mov", nullptr, nullptr) != nullptr;
}

static void movie_free(sys_movie_t* m)
{
	if (!m) return;
	if (m->oc) {
		if (m->oc->pb) avio_closep(&m->oc->pb);
		avformat_free_context(m->oc);
	}
	avcodec_free_context(&m->enc);
	av_frame_free(&m->frame);
	av_packet_free(&m->pkt);
	sws_freeContext(m->sws);
	delete m;
}

// The compressor: baseline JPEG at a fixed normal quality, full-range 4:2:0 samples.
static int movie_open_codec(sys_movie_t* m, int dx, int dy)
{
	const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_MJPEG);
	if (!codec) return AVERROR_ENCODER_NOT_FOUND;
	m->enc = avcodec_alloc_context3(codec);
	if (!m->enc) return AVERROR(ENOMEM);
	m->enc->width = dx;
	m->enc->height = dy;
	m->enc->pix_fmt = AV_PIX_FMT_YUVJ420P;
	m->enc->color_range = AVCOL_RANGE_JPEG;
	m->enc->time_base = AVRational{1, SYS_MOVIE_TIME_SCALE};
	m->enc->flags |= AV_CODEC_FLAG_QSCALE;
	m->enc->global_quality = FF_QP2LAMBDA * 3;
	if (m->oc->oformat->flags & AVFMT_GLOBALHEADER) m->enc->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
	int err = avcodec_open2(m->enc, codec, nullptr);
	if (err < 0) return err;

	m->frame = av_frame_alloc();
	m->pkt = av_packet_alloc();
	if (!m->frame || !m->pkt) return AVERROR(ENOMEM);
	m->frame->format = m->enc->pix_fmt;
	m->frame->width = dx;
	m->frame->height = dy;
	m->frame->color_range = AVCOL_RANGE_JPEG;
	return av_frame_get_buffer(m->frame, 0);
}

// The container: one video track; the track and the movie both count time in 1/600 s.
static int movie_open_file(sys_movie_t* m, const char* path)
{
	m->st = avformat_new_stream(m->oc, nullptr);
	if (!m->st) return AVERROR(ENOMEM);
	m->st->time_base = AVRational{1, SYS_MOVIE_TIME_SCALE};
	int err = avcodec_parameters_from_context(m->st->codecpar, m->enc);
	if (err < 0) return err;
	err = avio_open(&m->oc->pb, path, AVIO_FLAG_WRITE);
	if (err < 0) return err;
	AVDictionary* opts = nullptr;
	av_dict_set(&opts, "video_track_timescale", "600", 0);
	av_dict_set(&opts, "movie_timescale", "600", 0);
	err = avformat_write_header(m->oc, &opts);
	av_dict_free(&opts);
	if (err >= 0) m->header_done = 1;
	return err;
}

sys_movie_t* SYS_MovieOpen(const char* path, int dx, int dy, int* err, int* stage)
{
	movie_quiet_log();
	*err = 0;
	*stage = SYS_MOVIE_FAIL_NONE;
	if (!path || !path[0] || dx < 1 || dy < 1 || dx > MOVIE_MAX_SIDE || dy > MOVIE_MAX_SIDE) {
		*err = AVERROR(EINVAL);
		*stage = SYS_MOVIE_FAIL_CODEC;
		return nullptr;
	}
	sys_movie_t* m = new sys_movie_s();
	int e = avformat_alloc_output_context2(&m->oc, nullptr, "mov", path);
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
	m->sws = sws_getCachedContext(m->sws, w, h, src_fmt, m->enc->width, m->enc->height,
	                              AV_PIX_FMT_YUVJ420P, SWS_BILINEAR, nullptr, nullptr, nullptr);
	if (!m->sws) return AVERROR(EINVAL);
	int row = (w * bytes + 3) & ~3;
	const uint8_t* src[4] = {pixels + (size_t)row * (h - 1), nullptr, nullptr, nullptr};
	const int stride[4] = {-row, 0, 0, 0};
	int err = av_frame_make_writable(m->frame);
	if (err < 0) return err;
	sws_scale(m->sws, src, stride, 0, h, m->frame->data, m->frame->linesize);
	return 0;
}

// Hands the picture to the compressor and writes what it gives back.
static int movie_encode(sys_movie_t* m, int duration, int* stage)
{
	m->frame->pts = m->next_pts;
	int err = avcodec_send_frame(m->enc, m->frame);
	if (err < 0) {
		if (stage) *stage = SYS_MOVIE_FAIL_CODEC;
		return err;
	}
	for (;;) {
		err = avcodec_receive_packet(m->enc, m->pkt);
		if (err == AVERROR(EAGAIN) || err == AVERROR_EOF) return 0;
		if (err < 0) {
			if (stage) *stage = SYS_MOVIE_FAIL_CODEC;
			return err;
		}
		// Every JPEG frame stands alone, so each packet is this frame.
		m->pkt->pts = m->pkt->dts = m->next_pts;
		m->pkt->duration = duration;
		m->pkt->stream_index = m->st->index;
		av_packet_rescale_ts(m->pkt, m->enc->time_base, m->st->time_base);
		err = av_write_frame(m->oc, m->pkt);
		av_packet_unref(m->pkt);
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
		err = av_write_trailer(m->oc);
		if (err >= 0 && m->oc->pb && m->oc->pb->error < 0) err = m->oc->pb->error;
	}
	if (m->oc && m->oc->pb) {
		int e = avio_closep(&m->oc->pb);
		if (err >= 0 && e < 0) err = e;
	}
	movie_free(m);
	return err < 0 ? err : 0;
}

int SYS_MovieFrames(const sys_movie_t* m)
{
	return m ? m->frames : 0;
}
