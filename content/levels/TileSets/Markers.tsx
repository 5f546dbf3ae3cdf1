<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" name="Markers" tilewidth="152" tileheight="138" tilecount="12" columns="0">
 <grid orientation="orthogonal" width="1" height="1"/>
 <tile id="0"><image width="152" height="138" source="_markers/marker_generate.svg"/></tile>
 <tile id="1"><image width="152" height="138" source="_markers/marker_collect.svg"/></tile>
 <tile id="2"><image width="152" height="138" source="_markers/marker_gravity.svg"/></tile>
 <tile id="3"><image width="152" height="138" source="_markers/marker_fall_direction_down.svg"/></tile>
 <tile id="4"><image width="152" height="138" source="_markers/marker_fall_direction_left.svg"/></tile>
 <tile id="5"><image width="152" height="138" source="_markers/marker_fall_direction_right.svg"/></tile>
 <tile id="6"><image width="152" height="138" source="_markers/marker_post_left.svg"/></tile>
 <tile id="7"><image width="152" height="138" source="_markers/marker_post_right.svg"/></tile>
 <tile id="8"><image width="152" height="138" source="_markers/marker_get_left.svg"/></tile>
 <tile id="9"><image width="152" height="138" source="_markers/marker_get_right.svg"/></tile>
 <tile id="10"><image width="152" height="138" source="_markers/marker_training.svg"/></tile>
 <tile id="11"><image width="152" height="138" source="_markers/marker_training_barrier.svg"/></tile>
</tileset>
