// One data row received over the network: a group index and eight values.
#pragma once

struct data_struct {
	int index;
	float data[8];
};
